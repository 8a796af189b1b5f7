/*
 * Turns, zooms and pans a model by moving a small rig: rotateXAxis holds the pitch, rotateYAxis
 * the yaw, and objectPosition the pan in x and y with the distance in z. UpdateController applies
 * a frame's pointer events directly, while zoom steps, the top view and the window dolly run over
 * several frames as routines begun by StartMove. While such a move has `moving` up, gestures, zoom
 * steps and TopView are ignored. The pose read in OnCreate is the home that Reset returns to, and
 * its x and y are the centre of the pan limits.
 */
#include "modelhouse/viewers/ObjectCameraController.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/input/Input.h"
#include "engine/system/Time.h"

#include <cmath>

namespace plinth::modelhouse {
namespace {

// Two fingers whose movements differ by more than this pinch; closer to one direction, they pan together.
constexpr float PanAngleDegrees = 45;
constexpr float ZoomEaseSeconds = 0.25f;
constexpr float TopViewSeconds = 0.5f;
// A top view is reached when the pitch is this close; the yaw must match exactly.
constexpr float TopViewPitchTolerance = 1e-5f;

// In degrees, from 0 to 180. A finger that did not move has no direction, so the pair counts as
// parallel and the gesture goes to panning.
float AngleBetween(Vec2 a, Vec2 b) {
    const double root = std::sqrt(double(Dot(a, a)) * double(Dot(b, b)));
    if (root < 1e-15)
        return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp.
    return float(std::acos(std::clamp(double(Dot(a, b)) / root, -1.0, 1.0)) * 180 / std::numbers::pi);
}

}  // namespace

// Level 0 is `from` and level `steps` is `to`: with 10, 50 and 4 steps, a distance of 30 gives 2.
// The two ends must differ and `steps` must not be 0.
float ZoomLevelOf(float distance, float from, float to, int steps) {
    const float level = (distance - from) / ((to - from) / float(steps));
    // Rounding to five decimals comes before the cut to three, so that float noise does not lose a
    // step: 1.999998 becomes 2 and not 1.999, which a later floor would turn into 1.
    const double rounded = std::nearbyint(double(level) * 1e5) / 1e5;
    return float(int(rounded * 1000)) / 1000;
}

void ObjectCameraController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("objectPosition", objectPosition);
    fields("rotateXAxis", rotateXAxis);
    fields("rotateYAxis", rotateYAxis);
    fields("xAngleMinMax", xAngleMinMax);
    fields("distanceMinMax", distanceMinMax);
    fields("moveBoundary", moveBoundary);
    fields("rotateSpeed", rotateSpeed);
    fields("moveSpeed", moveSpeed);
    fields("zoomSpeed", zoomSpeed);
    fields("IsOnlyZoomByFOV", IsOnlyZoomByFOV);
}

void ObjectCameraController::OnCreate() {
    const Vec3 offset = objectPosition->LocalPosition();
    // The home distance is the far limit, whatever depth the scene gave the object.
    moveOffset = {offset.x, offset.y, distanceMinMax.y};
    preset = {rotateXAxis->LocalEulerAngles().x, rotateYAxis->LocalEulerAngles().y, 0};
}

void ObjectCameraController::Start() {
    yAngleDelta = xAngleDelta = distanceDelta = 0;
}

// Switching the object off stops the running move; the rig must not wait for it ever after.
void ObjectCameraController::OnDisable() {
    cameraBlendingRoutine.Stop();
    moving = false;
}

float ObjectCameraController::Distance() const {
    return objectPosition->LocalPosition().z;
}

float ObjectCameraController::PitchAngle() const {
    return rotateXAxis->LocalEulerAngles().x;
}

float ObjectCameraController::YawAngle() const {
    return rotateYAxis->LocalEulerAngles().y;
}

// Hangs both objects on the yaw axis, so that they turn together. The model is centred on the axis
// with no rotation of its own, while the environment is not re-centred. Either may be none. The
// distance goes to the far limit, but pan and angles stay as they are.
void ObjectCameraController::AttachObjects(const Ref<SceneObject>& model, const Ref<SceneObject>& environment) {
    modelObject = model;
    enviromentObjects = environment;
    Vec3 offset = objectPosition->LocalPosition();
    offset.z = distanceMinMax.y;
    objectPosition->SetLocalPosition(offset);
    if (model) {
        model->SetParent(rotateYAxis, Keep::Local);
        model->SetLocalPosition({});
        model->SetLocalRotation({});
    }
    if (environment)
        environment->SetParent(rotateYAxis, Keep::Local);
    currentDistance = Distance();
    if (environment)
        environment->SetActive(true);
}

void ObjectCameraController::Reset() {
    objectPosition->SetLocalPosition(moveOffset);
    rotateXAxis->SetLocalEulerAngles({preset.x, 0, 0});
    rotateYAxis->SetLocalEulerAngles({0, preset.y, 0});
    currentDistance = Distance();
}

void ObjectCameraController::UpdateController(std::span<const PointerEvent> events) {
    if (!Enable || !isActive || moving)
        return;
    // Kept for comparison, so that OnMove is raised only when the frame really turned the rig; a
    // zoom or a pan alone does not raise it.
    const Quat pitchBefore = rotateXAxis->LocalRotation(), yawBefore = rotateYAxis->LocalRotation();
    // IsOnlyZoomByFOV shuts off turning here and panning below, but pinch and wheel still change
    // the distance.
    if (!IsOnlyZoomByFOV && UseRotate)
        UpdateRotate(events);
    UpdateZoomAndPan(events);
    if ((rotateXAxis->LocalRotation() != pitchBefore || rotateYAxis->LocalRotation() != yawBefore) && OnMove)
        OnMove();
}

// Only a single finger turns: with two the gesture is a pinch or a pan.
void ObjectCameraController::UpdateRotate(std::span<const PointerEvent> events) {
    yAngleDelta = xAngleDelta = 0;
    if (events.size() > 1)
        return;
    if (events.size() == 1) {
        yAngleDelta = events[0].delta.x * rotateSpeed;
        xAngleDelta = events[0].delta.y * rotateSpeed;
    }
    if (yAngleDelta != 0)
        rotateYAxis->Rotate({0, -yAngleDelta, 0});
    if (xAngleDelta != 0) {
        // Pitch is held within its limits while yaw runs freely: with limits of 10 and 80, a drag
        // of 5 at 78 stops at 80.
        const Vec3 angles = rotateXAxis->LocalEulerAngles();
        rotateXAxis->SetLocalEulerAngles(
            {Clamp(angles.x + xAngleDelta, xAngleMinMax.x, xAngleMinMax.y), angles.y, angles.z});
    }
}

// A frame either zooms or pans, never both. Two fingers pinch or pan by the angle between their
// movements; with any other number of events the wheel is read instead.
void ObjectCameraController::UpdateZoomAndPan(std::span<const PointerEvent> events) {
    distanceDelta = 0;
    Vec2 pan{};
    if (events.size() == 2) {
        const PointerEvent& a = events[0];
        const PointerEvent& b = events[1];
        // The fingers' earlier gap is rebuilt from their deltas. If it grew from 100 to 120, the
        // difference is -20, and a positive zoomSpeed brings the distance down.
        const float before = Length((a.position - a.delta) - (b.position - b.delta));
        const float now = Length(a.position - b.position);
        distanceDelta = (before - now) * zoomSpeed;
        if (AngleBetween(a.delta, b.delta) > PanAngleDegrees) {
            UpdateZoom(distanceDelta);
            return;
        }
        pan = a.delta;
    } else {
        const float scroll = Service<Input>().Wheel();
        distanceDelta = -scroll;
        if (scroll != 0) {
            UpdateZoom(-scroll);
            return;
        }
    }
    // Runs even with no pan, and then it only clamps: an offset set beyond the boundary is pulled
    // back inside here.
    if (!IsOnlyZoomByFOV)
        UpdatePosition(pan);
}

void ObjectCameraController::UpdateZoom(float delta) {
    Vec3 offset = objectPosition->LocalPosition();
    offset.z = Clamp(offset.z + delta, distanceMinMax.x, distanceMinMax.y);
    currentDistance = offset.z;
    objectPosition->SetLocalPosition(offset);
}

void ObjectCameraController::UpdatePosition(Vec2 delta) {
    Vec3 offset = objectPosition->LocalPosition();
    // The boundary is measured from the home offset, not from zero: with a home of 1 and a
    // boundary of 3, x stays between -2 and 4.
    offset.x = Clamp(offset.x + delta.x * moveSpeed, moveOffset.x - moveBoundary.x, moveOffset.x + moveBoundary.x);
    offset.y = Clamp(offset.y + delta.y * moveSpeed, moveOffset.y - moveBoundary.y, moveOffset.y + moveBoundary.y);
    objectPosition->SetLocalPosition(offset);
}

// Near means the closer half of the range: with limits of 10 and 50, any distance below 30, but
// not 30 itself.
bool ObjectCameraController::IsNearView() const {
    return Distance() < (distanceMinMax.x + distanceMinMax.y) * 0.5f;
}

float ObjectCameraController::CurrentLevel() const {
    return ZoomLevelOf(currentDistance, distanceMinMax.x, distanceMinMax.y, maxZoomLevel);
}

void ObjectCameraController::IncreaseZoomLevel() {
    if (moving)
        return;
    // Rounding up first makes a step from between two levels end on the next one nearer: 2.4 goes
    // to 3 and then 2, and an exact 2 goes to 1. Level 0 is the nearest, so nothing happens there.
    currentZoomLevel = int(std::ceil(CurrentLevel()));
    if (currentZoomLevel > 0) {
        --currentZoomLevel;
        StartMove(ZoomEase());
    }
}

void ObjectCameraController::DecreaseZoomLevel() {
    if (moving)
        return;
    // The mirror of the step inwards: 2.4 goes down to 2 and then out to 3, stopping at
    // maxZoomLevel.
    currentZoomLevel = int(std::floor(CurrentLevel()));
    if (currentZoomLevel < maxZoomLevel) {
        ++currentZoomLevel;
        StartMove(ZoomEase());
    }
}

void ObjectCameraController::ApplyZoomLevel() {
    StartMove(ZoomEase());
}

void ObjectCameraController::StartMove(Task<> move) {
    moving = true;
    cameraBlendingRoutine = StartRoutine(std::move(move));
    // Each move lowers the flag itself when it ends. One that is not running after the start might
    // never do so, and the rig would then go on refusing gestures.
    if (!cameraBlendingRoutine.IsRunning())
        moving = false;
}

Task<> ObjectCameraController::ZoomEase() {
    // Levels divide the range evenly: with limits of 10 and 50 and four levels, level 1 lies at
    // 20.
    const float target = Lerp(distanceMinMax.x, distanceMinMax.y, float(currentZoomLevel) / float(maxZoomLevel));
    const Vec3 start = objectPosition->LocalPosition();
    float elapsed = 0;
    do {
        elapsed += Time::Delta();
        currentDistance = Lerp(start.z, target, elapsed / ZoomEaseSeconds);
        objectPosition->SetLocalPosition({start.x, start.y, currentDistance});
        co_await NextFrame();
    } while (elapsed < ZoomEaseSeconds);
    moving = false;
}

void ObjectCameraController::TopView() {
    if (moving)
        return;
    // With -1, -1 and zero no earlier pose has been saved, so the first call goes to the top view
    // even if the angles already match it. Later calls switch between the top view and the saved
    // pose.
    const bool first = PrevAngleX == -1 && PrevAngleY == -1 && PrevPosition == Vec3(0);
    StartMove(first || !IsTopView() ? ChangeTopView() : RollbackTopView());
}

bool ObjectCameraController::IsTopView() const {
    return std::abs(PitchAngle() - TopViewTargetAngleX) <= TopViewPitchTolerance && YawAngle() == TopViewTargetAngleY;
}

// Both angles run as plain numbers, so a move from 30 to 270 sweeps through 240 degrees rather than the short way.
Task<> ObjectCameraController::ChangeTopView() {
    const Vec3 pitchStart = rotateXAxis->LocalEulerAngles(), yawStart = rotateYAxis->LocalEulerAngles();
    const Vec3 start = objectPosition->LocalPosition();
    PrevPosition = start;
    // The top view is placed relative to the home offset, so the current pan does not shift it. A
    // TopViewTargetDist of -1 means no distance of its own, and the home distance is used.
    Vec3 target{moveOffset.x + TopViewOffsetX, moveOffset.y + TopViewOffsetY, moveOffset.z};
    if (TopViewTargetDist != -1)
        target.z = TopViewTargetDist;
    float elapsed = 0;
    while (elapsed < TopViewSeconds) {
        elapsed += Time::Delta();
        const float t = elapsed / TopViewSeconds;
        rotateXAxis->SetLocalEulerAngles({Lerp(pitchStart.x, TopViewTargetAngleX, t), pitchStart.y, pitchStart.z});
        rotateYAxis->SetLocalEulerAngles({yawStart.x, Lerp(yawStart.y, TopViewTargetAngleY, t), yawStart.z});
        objectPosition->SetLocalPosition(Lerp(start, target, t));
        co_await NextFrame();
    }
    // The angles from before the move, which RollbackTopView returns to together with
    // PrevPosition.
    PrevAngleX = pitchStart.x;
    PrevAngleY = yawStart.y;
    Vec3 offset = objectPosition->LocalPosition();
    offset.z = TopViewTargetDist != -1 ? TopViewTargetDist : distanceMinMax.y;
    objectPosition->SetLocalPosition(offset);
    currentDistance = offset.z;
    // Lowered before the callback, so that a handler may start another move at once.
    moving = false;
    if (OnTopView)
        OnTopView();
}

Task<> ObjectCameraController::RollbackTopView() {
    const Vec3 pitchStart = rotateXAxis->LocalEulerAngles(), yawStart = rotateYAxis->LocalEulerAngles();
    const Vec3 start = objectPosition->LocalPosition();
    float elapsed = 0;
    do {
        elapsed += Time::Delta();
        const float t = elapsed / TopViewSeconds;
        rotateXAxis->SetLocalEulerAngles({Lerp(pitchStart.x, PrevAngleX, t), pitchStart.y, pitchStart.z});
        rotateYAxis->SetLocalEulerAngles({yawStart.x, Lerp(yawStart.y, PrevAngleY, t), yawStart.z});
        objectPosition->SetLocalPosition(Lerp(start, PrevPosition, t));
        // Raised on every step of the way back, whereas the way up raises OnTopView once at its
        // end.
        if (OnMove)
            OnMove();
        co_await NextFrame();
    } while (elapsed < TopViewSeconds);
    // The loop moves the object without touching currentDistance, and the zoom levels are counted
    // from that, so it is brought up to date here.
    currentDistance = Distance();
    moving = false;
}

void ObjectCameraController::EnterWindowView(Callback onFinish, float seconds) {
    // Unlike zoom steps and TopView, this does not give way to a running move but ends it, so that
    // two routines do not write the position at once.
    cameraBlendingRoutine.Stop();
    StartMove(WindowViewDolly(std::move(onFinish), seconds));
}

// Draws the distance in to 0, then puts the object back where it started in the same step that
// calls onFinish, with no frame between. With zero seconds the loop is skipped, so nothing is
// divided by zero and onFinish is still called.
Task<> ObjectCameraController::WindowViewDolly(Callback onFinish, float seconds) {
    const Vec3 start = objectPosition->LocalPosition();
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += Time::Delta();
        currentDistance = Lerp(start.z, 0.0f, elapsed / seconds);
        objectPosition->SetLocalPosition({start.x, start.y, currentDistance});
        co_await NextFrame();
    }
    objectPosition->SetLocalPosition(start);
    moving = false;
    if (onFinish)
        onFinish();
}

void ObjectCameraController::SetPosition(float x, float y) {
    objectPosition->SetLocalPosition({x, y, Distance()});
}

void ObjectCameraController::SetDistance(float dist) {
    const Vec3 offset = objectPosition->LocalPosition();
    objectPosition->SetLocalPosition({offset.x, offset.y, dist});
}

void ObjectCameraController::SetWorldPosition(float x, float y, float z) {
    objectPosition->SetPosition({x, y, z});
}

void ObjectCameraController::SetRotateX(float x) {
    rotateXAxis->SetLocalEulerAngles({x, 0, 0});
}

void ObjectCameraController::SetRotateY(float y) {
    rotateYAxis->SetLocalEulerAngles({0, y, 0});
}

// Makes the present x and y the new home, which moves the centre of the pan limits, the target of
// Reset and the base of the top view. The distance is again the far limit, not the present one.
void ObjectCameraController::UpdateMoveOffset() {
    const Vec3 offset = objectPosition->LocalPosition();
    moveOffset = {offset.x, offset.y, distanceMinMax.y};
}

}  // namespace plinth::modelhouse
