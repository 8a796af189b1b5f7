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

}  // namespace plinth::modelhouse
