/*
 * Turns and moves the camera inside a unit. A pinch shifts it along the line between the eyes
 * until the first stride of the tour, and a drag turns it within a band around the window's
 * direction. The tour's position is set last, so it wins over a lean in the same frame.
 */
#include "danji/camera/gestures/WindowGestures.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/camera/gestures/Fingers.h"
#include "danji/camera/gestures/MultiTouch.h"
#include "engine/system/Time.h"

namespace plinth::danji {

namespace {

// Degrees above and below the direction of the window.
constexpr float PitchRange = 20;
constexpr float LeanPerFrame = 0.01f;

}  // namespace

void WindowGestures::Begin(const WindowEyes& windowEyes) {
    eyes = windowEyes;
    eyeOffsetRatio = rig.settings.initialEyeOffsetRatio;
    hasWalked = false;
}

void WindowGestures::Update() {
    if (const std::optional<float> pinch = multiTouch.Pinch(); pinch && !hasWalked)
        Lean(*pinch);
    else if (fingers.Count() != 2 && fingers.Delta() != Vec2(0))
        LookAround();

    if (tour && tour->MoveByTouch()) {
        hasWalked = true;
        rig.Body().SetPosition(tour->NextPosition());
    }
}

void WindowGestures::LookAround() {
    const Vec2 turn = fingers.Delta() * rig.settings.windowViewSensitivity * Time::Delta();
    const Vec3 angles = EulerAngles(rig.Body().Rotation());
    const float level = EulerAngles(LookRotation(rig.pivot - eyes.inner)).x;
    // The limit applies to the difference from the window's pitch, which also copes with angles
    // that wrap: with a level of 5 and a camera at 350, the difference is -15. The pitch then
    // stays between -15 and 25.
    const float pitch = level + Clamp(DeltaAngle(level, angles.x) + turn.y, -PitchRange, PitchRange);
    rig.Body().SetRotation(Euler(pitch, angles.y - turn.x, 0));
}

void WindowGestures::Lean(float pinch) {
    const Vec3 before = eyes.At(eyeOffsetRatio);
    // Just the sign of the pinch counts, not its size, so going from 0 to 1 takes 100 frames.
    eyeOffsetRatio = Clamp01(eyeOffsetRatio + (pinch > 0 ? LeanPerFrame : -LeanPerFrame));
    // Adding the difference keeps any offset the camera has from the line, and at either end the
    // difference is zero.
    rig.Body().SetPosition(rig.Position() + eyes.At(eyeOffsetRatio) - before);
}

}  // namespace plinth::danji
