#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

namespace plinth::inline framework {

/// An on-screen stick: its child "Stick" follows the finger, as far as the rim.
class Joystick : public RectComponent, public IPointerHandler, public IDragHandler {
public:
    /// Of length 1 however far the stick is pulled; zero at rest.
    Vec2 Direction() const { return direction; }

    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Start() override;

    Ref<RectTransform> stick;
    Vec2 restPosition;
    Vec2 direction;
};

/// Two sticks, on the children "LeftJoystick" and "RightJoystick".
class DualStickControl : public Component {
public:
    Vec2 LeftDirection() const { return Object().Require<Joystick>("LeftJoystick").Direction(); }
    Vec2 RightDirection() const { return Object().Require<Joystick>("RightJoystick").Direction(); }
};

}  // namespace plinth::inline framework
