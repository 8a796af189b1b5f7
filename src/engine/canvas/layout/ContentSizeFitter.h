#pragma once

#include "engine/canvas/layout/Layout.h"

namespace plinth::inline engine {

enum class FitMode { Unconstrained, Minimum, Preferred };
constexpr auto EnumNames(FitMode) {
    return std::array{"unconstrained", "minimum", "preferred"};
}

/// Sizes its object to its text or layout group. A group around it then leaves the object's size alone.
class ContentSizeFitter final : public RectComponent {
public:
    FitMode Mode(CanvasAxis axis) const { return modes[axis]; }
    void SetMode(CanvasAxis axis, FitMode mode);
    /// The size that the object has once it is fitted.
    float FittedSize(CanvasAxis axis) const;
    /// Fits along one axis now.
    void Apply(CanvasAxis axis);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Transform().InvalidateLayout(); }
    void OnDisable() override { Transform().InvalidateLayout(); }

    std::array<FitMode, 2> modes{};
};

}  // namespace plinth::inline engine
