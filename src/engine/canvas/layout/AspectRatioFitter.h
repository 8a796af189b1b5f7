#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline engine {

/// Which side of the rectangle follows the other, or whether it fits inside its parent or covers it.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
constexpr auto EnumNames(AspectMode) {
    return std::array{"none", "widthControlsHeight", "heightControlsWidth", "fitInParent", "envelopeParent"};
}

/// Keeps its rectangle at a width-to-height ratio: sized again whenever the ratio, the mode or the parent's size
/// changes. In the two parent modes it is centred in the parent.
class AspectRatioFitter final : public RectComponent {
public:
    AspectMode Mode() const { return mode; }
    void SetMode(AspectMode value);
    /// Width over height. One that is not above 0 leaves the rectangle as it is.
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float ratio);
    /// Sizes the rectangle now.
    void Apply();

    void Describe(Fields& fields) override;

private:
    void OnFieldsSet() override;
    void OnEnable() override { Watch(); }
    void OnDisable() override { Unwatch(); }
    void OnParentChanged(Keep) override;
    void OnDestroy() override { Unwatch(); }
    void Watch();
    void Unwatch();

    AspectMode mode = AspectMode::None;
    float aspectRatio = 1;
    Ref<RectTransform> watched;
    bool applying = false;
};

}  // namespace plinth::inline engine
