/*
 * Moves an object in height alone during a drag and tells listeners where it is. A drag begins at
 * defaultY, not at the finger, and from the next drag event on the object takes the finger's
 * height.
 */
#include "ui/widgets/UIHandle.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"

namespace plinth::inline ui {

void UIHandle::OnBeginDrag(const PointerEvent&) {
    Object().SetPosition(WithY(Object().Position(), defaultY));
    OnChangePosition.Raise(Vec2(Object().Position()));
}

void UIHandle::OnDrag(const PointerEvent& event) {
    Object().SetPosition(WithY(Object().Position(), event.position.y));
    const float scale = Object().GetComponentInParent<Canvas>()->ScaleFactor();
    // Under a scale factor of 2, a finger at height 600 is reported as 300.
    OnChangePosition.Raise({event.position.x, event.position.y / scale});
}

void UIHandle::Describe(Fields& fields) {
    fields("defaultY", defaultY);
}

}  // namespace plinth::inline ui
