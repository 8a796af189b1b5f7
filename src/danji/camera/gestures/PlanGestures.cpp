/*
 * Moves the camera over a floor plan, either by a timed zoom that changes only its height or by a
 * one-finger pan. A running zoom takes precedence, so no pan shifts the camera off the way to its
 * target. Begin must set the distance and bounds first, and it drops a zoom left from an earlier
 * plan.
 */
#include "danji/camera/gestures/PlanGestures.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/gestures/Fingers.h"
#include "engine/system/Time.h"

namespace plinth::danji {

namespace {

constexpr float PanSpeed = 0.25f;
constexpr float ZoomedShare = 0.5f;

}  // namespace

void PlanGestures::Begin(float distance, std::function<Bounds()> unitBounds) {
    fullDistance = distance;
    bounds = std::move(unitBounds);
    zoomStartTime.reset();
}

void PlanGestures::Update() {
    if (zoomStartTime)
        StepZoom();
    else if (fingers.Count() == 1 && bounds)
        Pan();
}

bool PlanGestures::Zoom(bool in) {
    if (zoomStartTime)
        return false;

    // With a full distance of 20, zooming in ends 10 above the pivot and zooming out 20 above it.
    rig.targetPosition = WithY(rig.Position(), rig.pivot.y + fullDistance * (in ? ZoomedShare : 1));
    zoomStartTime = Time::Now();
    return true;
}

void PlanGestures::StepZoom() {
    RequestFullThrottle("DanjiCameraController:UpdateHoDetail:HoDetailZoomState");
    const float share = float(Time::Now() - *zoomStartTime);
    // The share applies to the way still left, not to the whole way, so the move eases out.
    // Snapping makes the equality test below succeed.
    const Vec3 position = Snapped(Lerp(rig.Position(), rig.targetPosition, share), rig.targetPosition);
    rig.Body().SetPosition(position);
    if (position == rig.targetPosition)
        zoomStartTime.reset();
}

// The camera stays over the unit. One that starts beyond its edge, over a long and shallow one, may still come nearer.
void PlanGestures::Pan() {
    RequestFullThrottle("DanjiCameraController:UpdateHoDetail:MoveHoDetail");
    Bounds range = bounds();
    // Without this the camera's own height could lie outside the unit's box, and every step would
    // be refused.
    range.Encapsulate(rig.Position());

    const Vec3 position = rig.Position() - FromXZ(fingers.Delta()) * PanSpeed * Time::Delta();
    // A step that leaves the range is dropped whole, not shortened to the edge.
    if (range.Contains(position))
        rig.Body().SetPosition(position);
}

}  // namespace plinth::danji
