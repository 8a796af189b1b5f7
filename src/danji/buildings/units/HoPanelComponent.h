#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {
class Animator;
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
    void FadeIn();
    void PlayAnimationOnClick();

    /// A graphic, with the components that are set whenever a building's worth of panels turns to other facades.
    struct Part {
        Ref<SceneObject> object;
        Ref<RectTransform> rect;
        Ref<Animator> animator;
    };

private:
    void OnDisable() override;

    Ref<SceneObject> HoPanel, HoTitle, HoPrice;
    Color priceColor, noteColor;
    Part background, title, price;
    Ref<Text> titleText, priceText;
};

}  // namespace plinth::danji
