/*
 * Aims the rig at the overview, then blends the camera towards that aim frame by frame. Prepare
 * has to run before Step, since it fills in the target that each pose is computed from.
 */
#include "danji/camera/CameraIntro.h"

#include "danji/camera/CameraRig.h"
#include "engine/system/Time.h"

namespace plinth::danji {

void AimAtOverview(CameraRig& rig) {
    constexpr float South = 3 * Pi / 2;
    rig.LimitOrbit(DanjiCameraState::DanjiView);
    rig.orbit.SetRadiusByRatio(1).SetRotation(South, rig.settings.introInitAngle * Deg2Rad);
    // The pivot's height depends on the orbit's radius and direction, and the target on the pivot,
    // so this order matters.
    rig.pivot = rig.CalcPivot(FromXZ(rig.settings.introPivot), Normalized(-rig.orbit.ToCartesian()));
    rig.targetPosition = rig.OrbitPosition();
}

void CameraIntro::Prepare() {
    AimAtOverview(rig);
    progress = 0;
    Pose(0, 0);
}

bool CameraIntro::Step() {
    RequestFullThrottle("DanjiCameraController:UpdatIntroView");
    progress += Time::Delta() * rig.settings.introSpeed;
    // The last frame bypasses the curves, so the camera lands exactly on the target whatever their
    // end values.
    if (progress >= 1) {
        rig.Place(rig.targetPosition);
        return true;
    }

    Pose(rig.settings.introPositionCurve.Evaluate(progress), rig.settings.introRotationCurve.Evaluate(progress));
    return false;
}

void CameraIntro::Pose(float positionProgress, float rotationProgress) {
    const Vec3 start = rig.targetPosition + axis::Up * rig.settings.introInitHeight;
    rig.Body().SetPosition(Lerp(start, rig.targetPosition, positionProgress));
    rig.Body().SetRotation(Lerp(LookRotation(axis::Down), rig.TargetRotation(), rotationProgress));
}

}  // namespace plinth::danji
