/*
 * Turns touches into strides through a unit. The first finger's movement is summed between touch
 * down and touch up, and a release after little movement goes to the guides as a tap. The guides
 * and the position queries share one walker, so a stride begun by a tap shows in `MoveByTouch` and
 * `NextPosition`.
 */
#include "danji/camera/DanjiHoTourController.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/tour/DanjiHoTourGuides.h"
#include "danji/camera/tour/TourWalker.h"
#include "engine/assets/AssetSource.h"
#include "framework/input/IInputManager.h"

namespace plinth::danji {

namespace {

// Pixels; a finger that has wandered this far was looking around.
constexpr float MaxTouchMagnitude = 60;

}  // namespace

// The walker has to exist before the guides, which are given a reference to it. The header's order
// of members ensures this, whatever order this list has.
DanjiHoTourController::DanjiHoTourController(Camera& camera, IInputManager& input, float interiorScale)
    : walker(std::make_unique<TourWalker>(camera, interiorScale)),
      guides(Instantiate(BuiltInAssets().Template("danji/camera/TourGuides.json").Require<DanjiHoTourGuides>(), {},
                         camera, *walker)) {
    guides->Do(false);
    input.AddTouchDown(this, &DanjiHoTourController::OnTouchDown);
    input.AddTouch(this, &DanjiHoTourController::OnTouch);
    input.AddTouchUp(this, &DanjiHoTourController::OnTouchUp);
}

DanjiHoTourController::~DanjiHoTourController() {
    // The guides belong to the scene and do not go with this object's members. Their object may
    // already be gone, hence the check.
    if (guides)
        Destroy(guides->Object());
}

void DanjiHoTourController::Do(bool showGuides) {
    RequestFullThrottle("DanjiHoTourController:Do");
    guides->Do(showGuides);
}

bool DanjiHoTourController::MoveByTouch() const {
    return walker->IsMoving();
}

Vec3 DanjiHoTourController::NextPosition() {
    return walker->NextPosition();
}

// A second finger makes it a pinch, which is no tap however little the first one moves.
void DanjiHoTourController::OnTouchDown(const Touch& touch) {
    touchMagnitude = touch.fingerId == 0 ? std::optional(0.f) : std::nullopt;
}

void DanjiHoTourController::OnTouch(const Touch& touch) {
    // Sums the path, not the distance from the start: 40 pixels to the right and 40 back make 80,
    // too many for a tap.
    if (touch.fingerId == 0 && touchMagnitude)
        *touchMagnitude += Length(touch.deltaPosition);
}

void DanjiHoTourController::OnTouchUp(const Touch& touch) {
    if (touch.fingerId != 0)
        return;

    // Read and emptied in one step, so that one touch down yields at most one tap. It is already
    // empty if another finger came down in between.
    const std::optional<float> magnitude = std::exchange(touchMagnitude, {});
    if (magnitude && *magnitude < MaxTouchMagnitude && touch.IsOver())
        guides->Tap(touch.position);
}

}  // namespace plinth::danji
