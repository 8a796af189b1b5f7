/*
 * Lets a pinch pass the nearest distance in two of the views and brings the radius back
 * afterwards. Pinch arms the bounce, Update turns it into a spring once no finger is down, and
 * Step plays the spring frame by frame.
 */
#include "danji/camera/gestures/ZoomBounce.h"

#include "danji/camera/CameraRig.h"
#include "engine/system/Time.h"

namespace plinth::danji {

namespace {

constexpr double SpringSeconds = 0.3;

}  // namespace

float ZoomBounce::Pinch(float change, DanjiCameraState state) {
    const RadiusLimits limits = rig.Limits(state);
    const float radius = rig.orbit.Radius() + change;
    const bool bounces = state == DanjiCameraState::DanjiView || state == DanjiCameraState::DongView;
    if (!bounces || radius >= limits.min) {
        armed.reset();
        return Clamp(radius, limits.min, limits.max);
    }

    armed = state;
    // With a minimum of 100 and a bounce room of 10, a radius of 93 is kept and one of 85 becomes
    // 90.
    return std::max(radius, limits.min - rig.orbit.BounceLimitLength());
}

void ZoomBounce::Update(DanjiCameraState state, bool changing, int fingerCount) {
    // After a change of view the nearest distance is another, and the flight places the camera.
    if (changing || (armed && *armed != state) || (spring && spring->state != state)) {
        armed.reset();
        spring.reset();
        return;
    }

    // The spring copies its start and end here, so later frames depend on time alone. It runs on
    // unscaled time, whatever the time scale.
    if (fingerCount == 0 && armed && !spring && rig.Body().ActiveInHierarchy())
        spring = {state, rig.orbit.Radius(), rig.Limits(state).min, Time::Unscaled()};
    // Disarmed even if no spring could start, so an inactive camera does not spring back later.
    if (fingerCount == 0)
        armed.reset();
}

bool ZoomBounce::Step() {
    if (!spring)
        return false;

    const double elapsed = Time::Unscaled() - spring->startTime;
    // The share is capped at 1, so the last step lands exactly on the nearest distance before the
    // spring is cleared.
    rig.orbit.SetRadius(Lerp(spring->from, spring->to, float(std::min(elapsed / SpringSeconds, 1.0))));
    if (elapsed >= SpringSeconds)
        spring.reset();
    return true;
}

}  // namespace plinth::danji
