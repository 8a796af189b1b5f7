#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace plinth::danji {

struct DanjiHoPanel;
struct PanelText;

/// The three graphics of one panel. They live in the containers of the shared canvas, and show while this is active.
class HoPanelComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves each graphic to its container, for good.
    void SetContainers(SceneObject& images, SceneObject& titles, SceneObject& prices);
    void Show(const DanjiHoPanel& panel, const PanelText& text);
    void FadeIn();
    void PlayAnimationOnClick();

private:
    void OnDisable() override;

    Ref<SceneObject> HoPanel, HoTitle, HoPrice;
    Color priceColor, noteColor;
};

}  // namespace plinth::danji
