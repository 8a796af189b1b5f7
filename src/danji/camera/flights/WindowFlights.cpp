/*
 * Flies the camera into a unit and back out of it, one frame for each Step. The way in goes
 * through its legs in order, and BeginLeg notes the time and rotation from which the next one
 * starts. Both flights write to the rig's body directly and aim for targets that must be set in
 * the rig beforehand. Each switches the field of view and sends its message once, as the camera
 * passes the unit's bounds or at the latest when it reaches the end of that stretch.
 */
#include "danji/camera/flights/WindowFlights.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/camera/Facade.h"
#include "danji/core/Messages.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

constexpr float ShortestApproachSeconds = 0.75f, LongestApproachSeconds = 2;
constexpr float ToWindowSeconds = 2, IntoRoomSeconds = 1.2f, FlightOutSeconds = 1.5f;
// The curves of the flight in are read up to this time in the course of a leg.
constexpr float CurveSpan = 1.5f;
// A facade whose normal has this cosine with the line of sight is on the far side.
constexpr float FarSideCosine = 0.5f;
constexpr float MiddleProbeDistance = 10;
// The approach ends with this share of its length to go, and the flight to the window this many metres before it.
constexpr float ApproachEndShare = 0.1f, WindowReach = 0.7f;
// About 94 degrees, reached where the curve gives 1.
constexpr float SpiralDegrees = 30 * Pi;

struct HullPoint {
    Vec3 point, normal;
};

// The fallback keeps the path defined where a ray misses the hull.
HullPoint HullPointOr(const Ray& ray, HullPoint fallback) {
    const RaycastHit hit = RaycastHull(ray);
    return hit ? HullPoint{hit.point, hit.normal} : fallback;
}

}  // namespace

WindowFlightIn::WindowFlightIn(CameraRig& rig, const WindowEyes& eyes, const Bounds& building, FocusedUnit unit)
    : rig(rig), eyes(eyes), unit(std::move(unit)) {
    const Vec3 position = rig.Position(), forward = rig.Body().Forward(), outward = eyes.Outward();
    const float side = LargerSide(building);

    const HullPoint begin = HullPointOr({position, forward}, {position + forward * rig.orbit.Radius(), -forward});
    // Cast from half a side in front of the inner eye back towards it, to meet the outside of the
    // window's facade.
    const HullPoint end = HullPointOr({eyes.inner + outward * side / 2.f, -outward}, {eyes.outer, outward});
    HullPoint middle{(begin.point + end.point) / 2.f, Normalized(begin.normal + end.normal)};
    // Opposite facades have no direction between them, and the way must not lead through the building.
    if (middle.normal == Vec3(0))
        middle.normal = Cross(axis::Up, begin.normal);
    middle.point = HullPointOr({middle.point + middle.normal * MiddleProbeDistance, -middle.normal}, middle).point;

    const float distance = Distance(position, begin.point);
    // Looking along the end's normal means that its facade faces away. The middle control point
    // then moves out by a further side, because the curve goes only halfway towards it: with a
    // distance of 50 and a side of 40, it lies 90 from the hull.
    const float swing = Dot(forward, end.normal) >= FarSideCosine ? side : 0;
    path = {begin.point + begin.normal * distance, middle.point + middle.normal * (distance + swing),
            end.point + end.normal * distance};
    firstSight = begin.point;
    lastSight = end.point;

    const float way = Distance(begin.point, middle.point) + Distance(middle.point, end.point);
    // A way of half the larger side takes 0.75 + 0.5 * 1.25 = 1.375 seconds.
    approachSeconds = Lerp(ShortestApproachSeconds, LongestApproachSeconds, InverseLerp(0, side, way));
}

// A leg that begins in this frame is first stepped in the next. Only the last leg can end the
// flight.
bool WindowFlightIn::Step(FlightClock clock) {
    if (leg == Leg::IntoRoom)
        return TurnInRoom(clock.elapsed);

    if (leg == Leg::Approach)
        Approach(clock.elapsed);
    else
        FlyToWindow(clock.elapsed);
    return false;
}

void WindowFlightIn::Approach(float seconds) {
    const float time = Clamp01(seconds / approachSeconds);
    // Progress is forced to 1 when the time is up, so the leg ends whatever value the curve has
    // there.
    const float progress = time < 1 ? rig.settings.dongViewToWindowViewFirstCurve.Evaluate(time * CurveSpan) : 1;
    const Vec3 onPath = Lerp(Lerp(path[0], path[1], progress), Lerp(path[1], path[2], progress), progress);
    // The path starts squarely in front of the facade, where the camera need not be, so the camera
    // is blended onto it from its current place.
    rig.Body().SetPosition(Slerp(rig.Position(), onPath, progress));
    rig.Body().LookAt(Lerp(firstSight, lastSight, progress));

    if (progress >= 1 || Distance(rig.Position(), path[2]) < ApproachEndShare * Distance(path[0], path[2]))
        BeginLeg(Leg::ToWindow, seconds);
}

void WindowFlightIn::FlyToWindow(float seconds) {
    // Runs from 0 to 1.5 in two seconds. The rotation below is due at 1, after about 1.33 seconds.
    const float time = (seconds - legStart) / ToWindowSeconds * CurveSpan;
    const float share = rig.settings.dongViewToWindowViewSecondCurve.Evaluate(time);
    const Vec3 position = Snapped(Lerp(rig.Position(), eyes.outer, share), eyes.outer);
    rig.Body().SetPosition(position);
    rig.Body().SetRotation(Lerp(legStartRotation, LookRotation(-eyes.Outward()), time));

    // Reaching the outer eye counts as inside even if the bounds don't contain it; otherwise the
    // last leg could never begin.
    if (!inside && (position == eyes.outer || unit.bounds().Contains(position))) {
        inside = true;
        rig.FieldOfView() = rig.targetFieldOfView;
        Dispatcher::Get<MessagePrepareDongViewToWindowView>().Dispatch();
    }
    if (inside && Distance(position, eyes.outer) < WindowReach)
        BeginLeg(Leg::IntoRoom, seconds);
}

// A spiral from the outer eye to the inner, while the gaze swings from the room back to the window.
bool WindowFlightIn::TurnInRoom(float seconds) {
    const Curve& curve = rig.settings.dongViewToWindowViewThirdCurve;
    const float time = (seconds - legStart) / IntoRoomSeconds * CurveSpan;
    // The leg ends when the curve gives 1, not after a fixed time: if it does so at 1, that takes
    // 1.6 seconds. A curve that stays below 1 would never end the flight.
    const float progress = curve.Evaluate(time / 2);
    if (progress >= 1) {
        rig.Place(rig.targetPosition);
        return true;
    }

    // While the curve gives 0, this is the outward direction at full length, which puts the camera
    // at the outer eye, facing the room. As it shrinks to nothing, the camera reaches the inner
    // eye and faces the window.
    const Vec3 around = FromXZ(Rotate(XZ(eyes.Outward()), curve.Evaluate(time) * SpiralDegrees)) * (1 - progress);
    rig.Body().SetPosition(eyes.inner + around * Distance(eyes.outer, eyes.inner));
    rig.Body().SetForward(eyes.Outward() * progress - around);
    return false;
}

// The flight's clock runs on through all legs, so each subtracts the start noted here.
void WindowFlightIn::BeginLeg(Leg next, float seconds) {
    leg = next;
    legStart = seconds;
    legStartRotation = rig.Body().Rotation();
}

WindowFlightOut::WindowFlightOut(CameraRig& rig, DanjiInitStackCameras& overlays, FocusedUnit unit)
    : rig(rig), overlays(overlays), unit(std::move(unit)), start(rig.Position()) {}

bool WindowFlightOut::Step(FlightClock clock) {
    const float time = Clamp01(clock.elapsed / FlightOutSeconds);
    // The factor holds the start back: halfway through, the curve is read at 0.55 * 0.5 = 0.275,
    // and at the end at 1.
    const float progress = rig.settings.windowViewToDongViewCurve.Evaluate(Lerp(0.1f, 1.f, time) * time);
    const bool arrived = time == 1;
    rig.Body().SetPosition(arrived ? rig.targetPosition : Lerp(start, rig.targetPosition, progress));
    rig.Body().SetRotation(Slerp(rig.Body().Rotation(), rig.TargetRotation(), time));
    overlays.EaseDimming(DanjiCameraState::DongView, time);

    // Arrival counts as outside, so the message is sent even if the bounds still contain the
    // target.
    if (!outside && (arrived || !unit.bounds().Contains(rig.Position()))) {
        outside = true;
        rig.FieldOfView() = rig.targetFieldOfView;
        Dispatcher::Get<MessagePrepareWindowViewToDongView>().Dispatch(unit.ho);
    }
    return arrived;
}

}  // namespace plinth::danji
