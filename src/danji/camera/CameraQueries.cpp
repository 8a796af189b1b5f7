/*
 * Works out the box around what the camera sees, the pose that fits a floor plan on the screen,
 * and whether the camera is near or under the land. The first two keep nothing between calls.
 * LandContact does: it counts frames, switches a layer of the camera's culling mask and sends a
 * message when the nearness flips.
 */
#include "danji/camera/CameraQueries.h"

#include "danji/camera/DanjiCameraSettings.h"
#include "danji/core/Messages.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "framework/util/DanjiLayer.h"
#include "ui/helpers/UiHelper.h"

#include <algorithm>

namespace plinth::danji {

namespace {

constexpr float ViewBoundsMargin = 1.1f;
// The camera hangs over the point that is this far up the screen when it looks at the unit's middle.
constexpr float PlanPivotScreenHeight = 0.52f;
// Of the screen's width; leaves room for the window tags on a tall screen.
constexpr float WidestPlan = 0.87f;

constexpr int FramesPerLandTest = 5;
constexpr float LandContactDistance = 10;
constexpr LayerMask Land = LayerMask::Of(DanjiLayer::Land), Facility = LayerMask::Of(DanjiLayer::Facility);

// Half the visible height at a distance of 1, for a vertical angle in degrees: 90 gives 1.
float HalfHeightPerDepth(float fieldOfView) {
    return std::tan(fieldOfView * Deg2Rad / 2);
}

bool IsCloseToLand(const Camera& camera) {
    const Vec2 probes[] = {{0, 0}, {0, 0.5f}, {1, 0}, {1, 0.5f}};
    return std::ranges::any_of(probes, [&](Vec2 probe) {
        return bool(Physics::Raycast(camera.ViewportRay(probe), LandContactDistance, Land));
    });
}

}  // namespace

Bounds ViewBounds(const Camera& camera, Vec3 pivot, DanjiCameraState state) {
    const Vec3 position = camera.Object().Position();
    const float depth = ViewBoundsMargin * Distance(position, pivot);
    Bounds box =
        Bounds::FromCenter((position + pivot) / 2.f, {2.f * camera.lens.Extents(depth, camera.Aspect()), depth});

    // Looking down from afar, that box would end above the roofs.
    if (state != DanjiCameraState::DongView) {
        box.Encapsulate(Bounds::Of(camera.FrustumCorners(depth)));
        box.Encapsulate(position);
    }
    return box;
}

PlanFraming FramePlan(const Bounds& unit, const DanjiCameraSettings& settings) {
    const float padding = settings.hoDetailUpPadding * std::min(UiHelper::WidthAspectRatio(), 1.f);
    // The lower bound of 1 keeps the divisor below positive when the padding eats up the plan's
    // share of the height.
    const float square =
        Clamp(settings.hoDetailPlaneFigureRate * Screen::Size().y - padding, 1, WidestPlan * Screen::Size().x);
    const Vec3 extents = unit.Extents();
    // The longer half side would fill half the screen's height; a square of half that height
    // doubles the distance.
    const float depth =
        std::max(extents.x, extents.z) / HalfHeightPerDepth(DefaultFieldOfView) * Screen::Size().y / square;

    // A height of 0.52 lies 0.04 of half the screen above its middle, hence the small shift.
    const float shift = (2 * PlanPivotScreenHeight - 1) * depth * HalfHeightPerDepth(DefaultFieldOfView);
    // The depth counts from the unit's top, while the pivot sits at its middle, so half the unit's
    // height is added.
    return {unit.Center() + axis::Forward * shift, extents.y + depth};
}

void LandContact::Update(Camera& camera, DanjiCameraState state) {
    if (++frames < FramesPerLandTest)
        return;
    frames = 0;

    const bool inDongView = state == DanjiCameraState::DongView;
    // No land below means that the camera is under it. Facilities are then hidden, and shown again
    // at the next test that finds land or another view.
    const bool underground = inDongView && !Physics::Raycast({camera.Object().Position(), axis::Down}, Infinity, Land);
    camera.cullingMask = underground ? camera.cullingMask & ~Facility : camera.cullingMask | Facility;

    const bool close = inDongView && IsCloseToLand(camera);
    // Leaving the building view counts as not close, so listeners also get their false then.
    if (std::exchange(landHit, close) != close)
        Dispatcher::Get<MessageDanjiCameraLandHitChanged>().Dispatch(close);
}

}  // namespace plinth::danji
