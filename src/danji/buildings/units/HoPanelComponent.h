#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <array>

namespace plinth::inline engine {
class Animator;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace plinth::inline engine

namespace plinth::danji {

struct DanjiHoPanel;
struct PanelText;

/// The three graphics of one panel. They live in the containers of the shared canvas, and show while this is active.
class HoPanelComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves each graphic to its container, for good, and finds the components that showing it sets.
    void SetContainers(SceneObject& images, SceneObject& titles, SceneObject& prices);
    void Show(const DanjiHoPanel& panel, const PanelText& text);
    /// Fades in the graphics that are showing, from nothing. Hundreds may fade at once, so the manager steps them all
    /// together rather than each graphic's animator. Returns whether a fade begins that was not already under way, so
    /// that the manager begins stepping it.
    bool FadeIn();
    /// Returns false once the fade has ended, or none of its graphics is showing any more.
    bool StepFade(float seconds);
    void PlayAnimationOnClick();

    /// A graphic, with the components that are set whenever a building's worth of panels turns to other facades.
    struct Part {
        Ref<SceneObject> object;
        Ref<RectTransform> rect;
        Ref<Animator> animator;
        Ref<CanvasGroup> group;
    };

private:
    void OnDisable() override;
    bool Fading() const;

    Ref<SceneObject> HoPanel, HoTitle, HoPrice;
    Color priceColor, noteColor;
    float fadeSeconds = 0;
    Part background, title, price;
    /// Those of the graphics that are fading in, and for how long they have.
    std::array<Ref<CanvasGroup>, 3> fading;
    float faded = 0;
    Ref<Text> titleText, priceText;
};

}  // namespace plinth::danji
