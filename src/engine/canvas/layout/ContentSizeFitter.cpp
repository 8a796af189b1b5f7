/*
 * Sizes a rectangle to the minimum or preferred length of its content, separately for each axis.
 * Layout calls Apply before the object's own group arranges, and a group around it reads
 * FittedSize instead.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

void ContentSizeFitter::SetMode(CanvasAxis axis, FitMode mode) {
    if (std::exchange(modes[axis], mode) != mode)
        Transform().InvalidateLayout();
}

float ContentSizeFitter::FittedSize(CanvasAxis axis) const {
    // An unconstrained axis reports its present length, so a surrounding group keeps it.
    if (modes[axis] == FitMode::Unconstrained)
        return Transform().Size()[axis];
    const LayoutSize content = Layout::ContentSize(Transform(), axis);
    return modes[axis] == FitMode::Minimum ? content.min : content.preferred;
}

void ContentSizeFitter::Apply(CanvasAxis axis) {
    if (modes[axis] != FitMode::Unconstrained)
        axis == AxisX ? Transform().SetWidth(FittedSize(axis)) : Transform().SetHeight(FittedSize(axis));
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontal", modes[AxisX]);
    fields("vertical", modes[AxisY]);
}

}  // namespace plinth::inline engine
