/*
 * Holds an object's size limits, its share of spare room and whether its group skips it. Layout
 * applies the limits after measuring, and LayoutGroup reads the rest while it collects its
 * children.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

// The parent too, which an ignored object no longer reaches by itself.
void LayoutElement::Invalidate() {
    Transform().InvalidateLayout();
    if (RectTransform* parent = Transform().ParentRect())
        parent->InvalidateLayout();
}

bool IsLayoutIgnored(const SceneObject& object) {
    const auto* element = EnabledComponent<LayoutElement>(object);
    return element && element->IsIgnored();
}

LayoutSize LayoutElement::Limit(LayoutSize size, CanvasAxis axis) const {
    // With limits 50 and 80, a length of 30 becomes 50 and 100 becomes 80. The flexible share
    // stays 0 here; LayoutGroup::SizeOf sets it.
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
