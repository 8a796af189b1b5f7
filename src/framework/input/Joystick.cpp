#include "framework/input/Joystick.h"

namespace plinth::inline framework {

void Joystick::Start() {
    stick = Object().Require<RectTransform>("Stick");
    restPosition = stick->AnchoredPosition();
}

void Joystick::OnDrag(const PointerEvent& pointer) {
    // In the stick's own units, so that it stays under the finger on a scaled canvas.
    const Vec2 center = Transform().LocalRect().Center();
    const Vec2 offset = Vec2(Object().InverseTransformPoint({pointer.position, 0})) - center;
    direction = Normalized(offset);
    stick->Object().SetLocalPosition({center + direction * std::min(Length(offset), Transform().Width() / 2), 0});
}

void Joystick::OnPointerUp(const PointerEvent&) {
    stick->SetAnchoredPosition(restPosition);
    direction = {};
}

}  // namespace plinth::inline framework
