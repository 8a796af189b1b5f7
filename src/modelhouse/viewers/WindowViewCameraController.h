#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::modelhouse {

/// Lets the user look left and right out of a window: a horizontal drag turns the camera, no further than the
/// window's edges as seen from where it stands. Sits on the window-view camera; its owner feeds it the drags.
class WindowViewCameraController : public Component {
public:
    void Describe(Fields& fields) override;

    /// After the camera has been placed at the eye: `initRot` is the eye's rotation as Euler angles.
    void Init(Vec3 initRot, SceneObject& windowObject);
    /// A drag of `delta` pixels; only x counts, and a drag to the right turns the view to the left.
    void OnDrag(Vec2 delta);
    void Release() {}

    float Limit() const { return LimitAngle; }

    /// Degrees per pixel per second.
    float WindowViewSensitivity = 2;

private:
    Vec3 InitRot;
    /// Half the horizontal angle that the window covers from the camera.
    float LimitAngle = 0;
};

/// The yaw that a turn from `pre` by `turn` degrees (negative towards smaller angles) comes to within [min, max],
/// all in [0, 360); `min` > `max` is a range that wraps through 0. A turn that would leave the range stops at the
/// limit on the side it turns towards, also when it crosses 0 on the way.
float AdjustAngle(float pre, float turn, float min, float max);

}  // namespace plinth::modelhouse
