/*
 * Turns a heading into a sideways offset of the tape. While no change of view is under way, Do
 * shows the camera's live rotation. When a flight begins, Turn blends between two fixed rotations
 * instead, taken from the camera at that moment or remembered from when a view was left.
 */
#include "danji/screens/header/CompassStrip.h"

#include "engine/async/Waits.h"
#include "engine/canvas/RectTransform.h"
#include "engine/system/Time.h"

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

constexpr float TurnDelaySeconds = 0.2f, TurnSeconds = 1;

}  // namespace

CompassStrip::CompassStrip(Ref<IDanjiCameraController> camera, RectTransform& tape)
    : camera(std::move(camera)), tape(tape) {}

void CompassStrip::Do() {
    // During a flight the tape is left to the running turn, which sets the same offset.
    if (!camera->IsStateChanging())
        Show(camera->Rotation());
}

void CompassStrip::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    if (previous == DanjiView && next == DongView) {
        danjiViewRotation = camera->Rotation();
    } else if (previous == DongView && next == DanjiView) {
        Turn(camera->Rotation(), danjiViewRotation);
    } else if (previous == WindowView && next == DongView) {
        Turn({}, dongViewRotation);
    } else if (previous == DongView && next == WindowView) {
        dongViewRotation = camera->Rotation();
        // The camera's own rotation is still that of the building view here, so the heading to end
        // on is worked out from the pivot and the target.
        Turn({}, LookRotation(camera->Pivot() - camera->TargetPosition()));
    }
}

void CompassStrip::OnStartedIn(DanjiCameraState state) {
    if (state == DongView) {
        danjiViewRotation = camera->Rotation();
    } else if (state == WindowView) {
        dongViewRotation = camera->Rotation();
        Turn(dongViewRotation, {});
    }
}

void CompassStrip::Turn(Quat begin, Quat end) {
    turns.Run(Changing(begin, end));
}

Task<> CompassStrip::Changing(Quat begin, Quat end) {
    co_await engine::Delay(TurnDelaySeconds);
    for (float elapsed = 0; elapsed < TurnSeconds; elapsed += Time::UnscaledDelta()) {
        Show(Lerp(begin, end, elapsed / TurnSeconds));
        co_await NextFrame();
    }
    // The loop ends without showing the full fraction, so the exact end is set here.
    Show(end);
}

void CompassStrip::Show(Quat rotation) {
    // On a tape 1440 wide, a heading of 90 degrees gives -90 / 360 * 1440 = -360.
    tape->SetAnchoredX(-EulerAngles(rotation).y / 360 * tape->Width());
}

}  // namespace plinth::danji
