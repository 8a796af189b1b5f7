#include "engine/canvas/layout/LayoutElement.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

void LayoutElement::SetIgnored(bool value) {
    ignore = value;
    Transform().InvalidateLayout();
}

LayoutSize LayoutElement::Limit(LayoutSize size, CanvasAxis axis) const {
    return {Clamp(size.min, min[axis], max[axis]), Clamp(size.preferred, min[axis], max[axis])};
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignore", ignore);
    fields("flex", flex);
    fields("minWidth", min.x);
    fields("minHeight", min.y);
    fields("maxWidth", max.x);
    fields("maxHeight", max.y);
}

}  // namespace plinth::inline engine
