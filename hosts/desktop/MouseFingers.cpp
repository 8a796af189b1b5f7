#include "hosts/desktop/MouseFingers.h"

namespace plinth::host {
namespace {

// Pixels between neighbouring fingers.
constexpr float RestingGap = 160, NarrowestGap = 30, WidestGap = 480;
constexpr float GapPerNotch = 40;
constexpr float NotchesPerFrame = 0.5f;
// A fast spin of the wheel must not keep zooming long after it has stopped.
constexpr float MostPendingNotches = 4;

}  // namespace

void MouseFingers::Move(Vec2 position) {
    pointer = position;
    if (held) {
        center = pointer;
        Report(PLINTH_TOUCH_MOVED);
    }
}

void MouseFingers::Press(Grip grip) {
    if (held)
        return;
    Lift();
    pendingNotches = 0;
    held = grip;
    Land(static_cast<int>(grip));
}

void MouseFingers::Release(Grip grip) {
    if (held == grip)
        Lift();
}

void MouseFingers::Pinch(float notches) {
    if (!held)
        pendingNotches = Clamp(pendingNotches + notches, -MostPendingNotches, MostPendingNotches);
}

void MouseFingers::Step() {
    if (held)
        return;

    // Whole steps only: fingers that land and barely move would be a tap.
    const float notches =
        std::abs(pendingNotches) < NotchesPerFrame ? 0 : std::copysign(NotchesPerFrame, pendingNotches);
    const float nextGap = gap + notches * GapPerNotch;
    if (fingers == 0) {
        if (notches != 0)
            Land(2);
    } else if (notches == 0 || nextGap < NarrowestGap || nextGap > WidestGap) {
        Lift();
    } else {
        pendingNotches -= notches;
        gap = nextGap;
        Report(PLINTH_TOUCH_MOVED);
    }
}

void MouseFingers::Land(int count) {
    fingers = count;
    center = pointer;
    gap = RestingGap;
    Report(PLINTH_TOUCH_BEGAN);
}

void MouseFingers::Report(plinth_touch_phase phase) const {
    for (int finger = 0; finger < fingers; finger++)
        sink(finger, phase, center + Vec2(gap * (finger - (fingers - 1) / 2.f), 0));
}

void MouseFingers::Lift() {
    Report(PLINTH_TOUCH_ENDED);
    fingers = 0;
    held.reset();
}

}  // namespace plinth::host
