#include "hosts/desktop/MouseFingers.h"

#include <algorithm>
#include <utility>

namespace plinth::host {
namespace {

// Pixels between neighbouring fingers.
constexpr float RestingGap = 160;
constexpr float GapPerNotch = 40;
// The building view takes four frames of movement to tell a pinch from a twist.
constexpr int MovesPerPinch = 7;
// A fast spin of the wheel must not keep zooming long after it has stopped.
constexpr float MostPendingNotches = 4;
// Fingers that touched would be one.
constexpr float NarrowestGap = 8;

}  // namespace

void MouseFingers::Move(Vec2 position) {
    pointer = position;
    if (!held)
        return;
    // Screen rows grow downwards, so moving up spreads.
    if (pinchFrom)
        gap = std::max(NarrowestGap, RestingGap + pinchFrom->y - pointer.y);
    else
        center = pointer;
    Report(PLINTH_TOUCH_MOVED);
}

void MouseFingers::Press(Grip grip) {
    if (held)
        return;
    Lift();
    pendingNotches = 0;
    held = grip;
    Land(static_cast<int>(grip), RestingGap);
}

void MouseFingers::PressPinch() {
    if (held)
        return;
    Press(Grip::Two);
    pinchFrom = pointer;
}

void MouseFingers::ReleasePinch() {
    if (pinchFrom)
        Lift();
}

void MouseFingers::Release(Grip grip) {
    if (held == grip && !pinchFrom)
        Lift();
}

void MouseFingers::Pinch(float notches) {
    if (!held)
        pendingNotches = Clamp(pendingNotches + notches, -MostPendingNotches, MostPendingNotches);
}

void MouseFingers::Step() {
    if (held)
        return;

    if (movesLeft > 0) {
        movesLeft--;
        gap += gapStep;
        Report(PLINTH_TOUCH_MOVED);
    } else if (fingers > 0) {
        Lift();
    } else if (std::abs(pendingNotches) >= 1) {
        // Not for less than a notch: fingers that land and barely move would be a tap.
        const float spread = std::exchange(pendingNotches, 0) * GapPerNotch;
        movesLeft = MovesPerPinch;
        gapStep = spread / MovesPerPinch;
        Land(2, RestingGap - spread / 2);
    }
}

void MouseFingers::Land(int count, float firstGap) {
    fingers = count;
    center = pointer;
    gap = firstGap;
    Report(PLINTH_TOUCH_BEGAN);
}

void MouseFingers::Report(plinth_touch_phase phase) const {
    for (int finger = 0; finger < fingers; finger++)
        sink(finger, phase, center + Vec2(gap * (finger - (fingers - 1) / 2.f), 0));
}

void MouseFingers::Lift() {
    Report(PLINTH_TOUCH_ENDED);
    fingers = movesLeft = 0;
    held.reset();
    pinchFrom.reset();
}

}  // namespace plinth::host
