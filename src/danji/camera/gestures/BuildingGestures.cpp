/*
 * Holds the camera at the pivot plus a facade normal times the orbit's radius. In each frame a
 * zoom bounce comes first, then a running slide, and only without either do the fingers and the
 * wheel act; the rig is placed from the result in every case. The orbit's angle doesn't place the
 * camera itself: it selects the facade, which yields the pivot and the normal. Begin has to run
 * before the first Update, since it supplies the building and the normals.
 */
#include "danji/camera/gestures/BuildingGestures.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/Facade.h"
#include "danji/camera/gestures/Fingers.h"
#include "danji/camera/gestures/MultiTouch.h"
#include "danji/camera/gestures/ZoomBounce.h"
#include "danji/core/Messages.h"
#include "engine/Engine.h"
#include "engine/system/Time.h"
#include "ui/helpers/UiHelper.h"

namespace plinth::danji {

namespace {

using enum DongViewInputState;

// Pixels of a screen 1080 wide in one frame; a faster finger walks no faster.
constexpr float FastestWalk = 100;
// Walking slows down after a corner, the more the sharper it is, so that the swing stays readable.
constexpr float StraightGain = 0.2f, BluntCornerGain = 0.15f, FullTurnGain = 0.05f;
// A swing or a slide takes a third of a second, 20 frames at 60 per second.
constexpr float SwingsPerSecond = 3;

constexpr float ClimbSpeed = 2;
// From the building's middle, in half heights.
constexpr float LowestPivot = -0.8f, HighestPivot = 1.5f;

constexpr float ScrollSpeed = 200;

}  // namespace

BuildingGestures::BuildingGestures(CameraRig& rig, Fingers& fingers, const MultiTouch& multiTouch, ZoomBounce& bounce)
    : rig(rig), fingers(fingers), multiTouch(multiTouch), bounce(bounce) {
    fingers.changed.Add(this, &BuildingGestures::OnFingersChanged);
}

void BuildingGestures::Begin(const Bounds& bounds) {
    building = bounds;
    // A slide left from an earlier building would pull the pivot back there.
    slide.reset();

    const RaycastHit facade = FindFacade(building, rig.orbit.ToCartesian(), rig.pivot.y);
    if (facade)
        rig.pivot = facade.point;
    // With equal normals no swing shows, whatever its progress. Without a facade, the camera keeps
    // to the orbit's side of the pivot.
    sourceNormal = destNormal = facade ? facade.normal : Normalized(rig.orbit.ToCartesian());
    rig.targetPosition = Position();
}

void BuildingGestures::Update() {
    if (bounce.Step()) {
        RequestFullThrottle("DanjiCameraController:UpdateDongView:BounceCoroutine");
    } else if (slide) {
        StepSlide();
    } else {
        ChooseAxis();
        if (fingers.Count() == 1 && dragAxis == Horizontal)
            WalkAround();
        else if (fingers.Count() == 1 && dragAxis == Vertical)
            Climb();
        Zoom();
    }

    // Advances in every branch, since a slide turns the camera by this swing too.
    swing = std::min(swing + Time::Delta() * SwingsPerSecond, 1.f);
    rig.Place(Position());
}

void BuildingGestures::MoveTo(Vec3 position, Vec3 direction) {
    if (slide)
        return;

    // The point is to end up in the middle of the part of the screen that tags may use.
    const auto heightAt = [&](Vec2 point) { return rig.camera.ScreenToWorld({point, rig.orbit.Radius()}).y; };
    // If the visible centre lies 2 metres above the screen's middle at the pivot's depth, the
    // position drops by 2, and the point appears that much higher.
    position.y += heightAt(Vec2(rig.camera.PixelSize()) / 2.f) - heightAt(UiHelper::ItemTag::VisibleCenter());

    const auto hullAlong = [&](Vec3 way) { return RaycastHull({position - way * LargerSide(building), way}); };
    // The first ray finds the wall along the line of sight, the second meets it squarely, so the
    // slide ends straight in front of the position. If either misses, nothing moves.
    const RaycastHit wall = hullAlong(direction);
    if (const RaycastHit facade = wall ? hullAlong(-wall.normal) : wall) {
        slide = {rig.pivot, facade.point};
        SwingTo(facade.normal);
    }
}

void BuildingGestures::OnFingersChanged() {
    // The message goes out only if an axis had been chosen. The next movement chooses anew.
    if (std::exchange(dragAxis, None) != None)
        Dispatcher::Get<MessageChangeCameraInputState>().Dispatch(None);
}

void BuildingGestures::ChooseAxis() {
    const Vec2 delta = glm::abs(fingers.Delta());
    if (dragAxis != None || delta == Vec2(0))
        return;

    // The axis then holds until the number of fingers changes. A tie is horizontal: (4, 4) walks,
    // (3, 5) climbs.
    dragAxis = delta.y > delta.x ? Vertical : Horizontal;
    Dispatcher::Get<MessageChangeCameraInputState>().Dispatch(dragAxis);
}

void BuildingGestures::WalkAround() {
    const float pace = Clamp(fingers.Delta().x / UiHelper::WidthAspectRatio(), -FastestWalk, FastestWalk);
    // A right angle gives 0.15 - 0.1 * 90 / 360 = 0.125 instead of 0.2. The normals stay apart
    // after the swing, so the lower gain lasts along the new facade.
    const float gain = Approximately(sourceNormal, destNormal)
                           ? StraightGain
                           : Lerp(BluntCornerGain, FullTurnGain, Angle(sourceNormal, destNormal) / 360);
    rig.orbit.Rotate(Time::Delta() * rig.settings.dongViewRotateSpeed * pace * gain, 0);

    // Where no facade is found, the pivot and the normal stay as they are.
    if (const RaycastHit facade = FindFacade(building, rig.orbit.ToCartesian(), rig.pivot.y)) {
        rig.pivot = facade.point;
        if (!Approximately(facade.normal, destNormal))
            SwingTo(facade.normal);
    }
}

void BuildingGestures::Climb() {
    const float middle = building.Center().y, halfHeight = building.Extents().y;
    // With the middle at 30 and a half height of 30, the pivot stays between 6 and 75.
    rig.pivot.y = Clamp(rig.pivot.y - ClimbSpeed * fingers.Delta().y * Time::Delta(), middle + LowestPivot * halfHeight,
                        middle + HighestPivot * halfHeight);
}

// A pinch that is held keeps zooming, at a rate set by how far the fingers have moved. The wheel stops at the nearest
// distance, where a pinch gives a little.
void BuildingGestures::Zoom() {
    if (const float wheel = -Service<Input>().GetAxis("Mouse ScrollWheel") * Time::Delta() * ScrollSpeed; wheel != 0)
        rig.orbit.SetRadius(rig.ZoomedRadius(wheel, DanjiCameraState::DongView));
    if (const std::optional<float> pinch = multiTouch.Pinch())
        rig.orbit.SetRadius(bounce.Pinch(*pinch * rig.settings.pinchSpeed, DanjiCameraState::DongView));
}

void BuildingGestures::StepSlide() {
    RequestFullThrottle("DanjiCameraController:UpdateDongView");
    slide->progress += Time::Delta() * SwingsPerSecond;
    rig.pivot = Lerp(slide->from, slide->to, slide->progress);
    // The orbit follows the pivot around the building at the same radius, so that a later walk
    // starts from the new facade.
    rig.orbit.FromCartesian(Normalized(WithY(rig.pivot - building.Center(), 0)) * rig.orbit.Radius());

    if (slide->progress >= 1) {
        slide.reset();
        // Equal normals bring back the gain of a straight wall.
        sourceNormal = destNormal;
        rig.targetPosition = Position();
    }
}

void BuildingGestures::SwingTo(Vec3 normal) {
    // Starts from the direction shown now, so a corner met during a swing causes no jump. It must
    // be read before the two fields it depends on change.
    sourceNormal = Normal();
    destNormal = normal;
    swing = 0;
}

Vec3 BuildingGestures::Position() const {
    return rig.pivot + Normal() * rig.orbit.Radius();
}

}  // namespace plinth::danji
