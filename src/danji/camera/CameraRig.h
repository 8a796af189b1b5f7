#pragma once

#include "danji/camera/DanjiCameraSettings.h"
#include "danji/core/DanjiCameraState.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/SphericalCoordinates.h"

namespace plinth::danji {

/// How near and how far the camera may be from its pivot.
struct RadiusLimits {
    float min = 0, max = 0;
};

/// The camera on its orbit around a pivot, and where it is heading: what the flights and gestures work on.
class CameraRig {
public:
    /// Of the complex view, in radians.
    static constexpr float MinElevation = 2 * Pi / 19, MaxElevation = 2 * Pi / 5;

    CameraRig(Camera& camera, const DanjiCameraSettings& settings);

    SceneObject& Body() const { return camera.Object(); }
    Vec3 Position() const { return Body().Position(); }
    float& FieldOfView() const { return camera.lens.fieldOfView; }

    RadiusLimits Limits(DanjiCameraState state) const;
    /// Gives the orbit the range and the lowest elevation of that view.
    void LimitOrbit(DanjiCameraState state);
    /// The orbit's radius after a change that stops at the limits of that view.
    float ZoomedRadius(float change, DanjiCameraState state) const;

    /// `point` at the height of a pivot: on the land when looking straight down, higher as `forward` levels out.
    Vec3 CalcPivot(Vec3 point, Vec3 forward) const;

    Vec3 OrbitPosition() const { return pivot + orbit.ToCartesian(); }
    Quat TargetRotation() const { return LookRotation(pivot - targetPosition); }
    /// Puts the camera there, looking at the pivot.
    void Place(Vec3 position);

    Camera& camera;
    const DanjiCameraSettings& settings;

    SphericalCoordinates orbit;
    Vec3 pivot;
    Vec3 targetPosition;
    float targetFieldOfView = DefaultFieldOfView;

    float landHeight = 0;
    /// Of the tallest building.
    float danjiMaxHeight = 0;
};

/// `point`, or `target` once it is too close for anyone to see the difference.
Vec3 Snapped(Vec3 point, Vec3 target);
float Snapped(float value, float target);

/// Keeps the frame rate up for this frame.
void RequestFullThrottle(std::string_view reason);

}  // namespace plinth::danji
