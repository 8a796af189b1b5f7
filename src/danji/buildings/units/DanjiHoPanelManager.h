#pragma once

#include "danji/buildings/units/HoPanelComponent.h"
#include "engine/scene/Pool.h"

#include <optional>
#include <span>

namespace plinth::danji {

class UnitLabel;

/// Draws all unit panels on one canvas in the world, and hands each list of prices to them.
class DanjiHoPanelManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Highlights the panel of the unit with that number for a second, and then hides the canvas.
    void OnClickHo(std::string_view hoName);
    /// Meanwhile, all panels stay as they are.
    bool IsPlaingAnimation() const { return highlight.IsRunning(); }
    /// Shows or hides the canvas, and ends any highlight.
    void SetVisible(bool isVisible);
    /// Takes every panel off the canvas.
    void Relese();

private:
    friend class UnitLabel;

    void OnCreate() override;
    HoPanelComponent& MakePanel(SceneObject& parent);
    void FadeIn(HoPanelComponent& panel);
    void StepFades();
    Task<> HideAfterHighlight();
    const std::vector<Ref<UnitLabel>>& LiveLabels();
    template <class Price>
    void ShowPrices(std::span<const Price> prices);
    void ShowHoInformation();

    Ref<SceneObject> imageContainer, textContainer, textContainer2, animationCanvasGroup, poolGroup;
    Ref<SceneObject> HoPanelTemplate;

    std::optional<Pool<HoPanelComponent>> pool;
    std::vector<Ref<UnitLabel>> labels;
    std::vector<Ref<HoPanelComponent>> fading;
    TaskHandle highlight;
};

}  // namespace plinth::danji
