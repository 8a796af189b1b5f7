#include "danji/camera/CameraFocus.h"

#include "danji/camera/CameraIntro.h"
#include "danji/camera/CameraQueries.h"
#include "danji/camera/CameraRig.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/camera/flights/EasedFlight.h"
#include "danji/camera/gestures/BuildingGestures.h"
#include "danji/camera/gestures/PlanGestures.h"
#include "danji/camera/gestures/WindowGestures.h"

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

// The delays leave a moment to see what was tapped.
constexpr ChangeTiming IntoUnit{.delay = 0.25f}, IntoPlan{.delay = 0.15f, .speed = 0.5f};
constexpr ChangeTiming OutOfPlan{.speed = 0.5f}, AtOnce{.speed = 100};

constexpr float BuildingBounceLength = 15;

// At a window chosen on the plan, whose room may be much smaller than the living room.
constexpr float RoomEyeBackOffset = 1.4f;

// A picture shows the building slightly from the side, from at least this share of the farthest distance up.
constexpr float PictureYaw = 15, LeastPictureRise = 0.5f;
// However far out the complex view reaches, a single unit has to be made out.
constexpr float FarthestPicture = 400;

Vec3 PictureSide(Vec3 front) {
    return AngleAxis(PictureYaw, axis::Up) * Normalized(front);
}

}  // namespace

void CameraFocus::EaseTo(DanjiCameraState next, ChangeTiming timing, std::optional<Quat> rotation) {
    states.Change(next, std::make_shared<EasedFlight>(rig, overlays, next, rotation), timing);
}

void CameraFocus::FocusDong(Vec3 pivot, const Bounds& bounds) {
    if (states.State() != IntroDongHoView)
        PushCamera();
    EaseTo(DongView);
    AimAtDong(pivot, bounds);
}

void CameraFocus::UnfocusDong() {
    PopCamera();
    rig.targetFieldOfView = DefaultFieldOfView;
    EaseTo(DanjiView);
}

void CameraFocus::FocusWindow(Vec3 eye, Vec3 windowPoint, float height, const Bounds& dongBounds, FocusedUnit focused) {
    // A start straight into a unit sets out from the building view that it will return to.
    if (states.State() == IntroDongHoView) {
        AimAtDong(dongBounds.Center(), dongBounds);
        rig.Place(rig.targetPosition);
    }
    PushCamera();

    unit = std::move(focused);
    const WindowEyes eyes = AimAtWindow(eye, windowPoint, height, rig.settings.eyeBackOffset);
    rig.targetPosition = eyes.inner;
    // Outside the building view the dimming would cover the building too.
    overlays.EaseDimming(WindowView, 1);
    states.Change(WindowView, std::make_shared<WindowFlightIn>(rig, eyes, dongBounds, unit), IntoUnit);
}

void CameraFocus::UnfocusWindow() {
    PopCamera();
    rig.targetFieldOfView = DefaultFieldOfView;
    states.Change(DongView, std::make_shared<WindowFlightOut>(rig, overlays, unit));
}

void CameraFocus::MoveToWindow(Vec3 eye, Vec3 windowPoint, float height) {
    PopCamera();
    const WindowEyes eyes = AimAtWindow(eye, windowPoint, height, RoomEyeBackOffset);
    rig.targetPosition = eyes.At(rig.settings.initialEyeOffsetRatio) + rig.settings.eyeOffset;
    EaseTo(WindowView, OutOfPlan);
}

void CameraFocus::FocusPlan(const Bounds& bounds, bool save) {
    const PlanFraming framing = FramePlan(bounds, rig.settings);
    if (save) {
        PushCamera();
        rig.pivot = framing.pivot;
    }
    rig.targetPosition = rig.pivot + axis::Up * framing.distance;
    rig.targetFieldOfView = DefaultFieldOfView;
    plan.Begin(framing.distance, unit.bounds);
    EaseTo(HoDetail, IntoPlan);
}

void CameraFocus::UnfocusPlan() {
    const Quat rotation = PopCamera();
    rig.targetFieldOfView = rig.settings.windowFocusFOV;
    EaseTo(WindowView, OutOfPlan, rotation);
}

void CameraFocus::FocusPicture(Vec3 center, float height, Vec3 front) {
    const RadiusLimits limits = rig.Limits(states.State());
    const float max = std::min(limits.max, FarthestPicture), min = std::min(limits.min, max);
    rig.pivot = center;
    rig.targetPosition =
        WithY(center + PictureSide(front) * (min + max) / 2.f, std::max(min / max, LeastPictureRise) * (max + height));
    EaseTo(DanjiViewScreenShot, AtOnce);
}

void CameraFocus::UnfocusPicture() {
    rig.orbit.FromCartesian(rig.targetPosition - rig.pivot);
    EaseTo(DanjiView);
}

void CameraFocus::FocusWindowPicture(Vec3 windowPoint, Vec3 front) {
    rig.targetPosition = windowPoint + PictureSide(front) * rig.settings.dongViewMaxRadius / 2.f;
    EaseTo(DongViewScreenShot);
}

// In mid-flight, the pose to return to is the one that the camera was heading for.
void CameraFocus::PushCamera() {
    if (states.IsChanging())
        cameraStack.push_back({rig.orbit, rig.pivot, rig.targetPosition, rig.TargetRotation()});
    else
        cameraStack.push_back({rig.orbit, rig.pivot, rig.Position(), rig.Body().Rotation()});
}

Quat CameraFocus::PopCamera() {
    if (cameraStack.empty()) {
        AimAtOverview(rig);
        return rig.TargetRotation();
    }

    const CameraParams pose = cameraStack.back();
    cameraStack.pop_back();
    rig.orbit = pose.orbit;
    rig.pivot = pose.pivot;
    rig.targetPosition = pose.position;
    return pose.rotation;
}

void CameraFocus::AimAtDong(Vec3 pivot, const Bounds& bounds) {
    rig.pivot = pivot;
    rig.LimitOrbit(DongView);
    rig.orbit.SetRadiusByRatio(rig.settings.dongViewInitRadiusRate).SetElevationAngle(0);
    // Close to one building a pinch gives less; the complex view's orbit comes back with the pose.
    rig.orbit.SetBounceLimitLength(BuildingBounceLength);
    building.Begin(bounds);
}

WindowEyes CameraFocus::AimAtWindow(Vec3 eye, Vec3 windowPoint, float height, float backOffset) {
    WindowEyes eyes = WindowEyes::Find(eye, windowPoint, height, backOffset);
    rig.pivot = eyes.window + rig.settings.eyeOffset;
    rig.targetFieldOfView = rig.settings.windowFocusFOV;
    window.Begin(eyes);
    return eyes;
}

}  // namespace plinth::danji
