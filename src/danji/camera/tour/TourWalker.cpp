/*
 * Plans strides for an eye inside a unit by probing the interior's colliders. Move fixes a
 * destination, cut short at walls and drawn back to where there is floor, and NextPosition eases
 * towards it from wherever the camera is. The caller must set the returned position on the camera,
 * or the stride makes no progress.
 */
#include "danji/camera/tour/TourWalker.h"

#include "danji/camera/flights/WindowEyes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "framework/util/DanjiLayer.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

constexpr LayerMask Interior = LayerMask::Of(DanjiLayer::HoModel);

// Metres.
constexpr float BaseStride = 1.5f, EyeRadius = 0.05f, NearClip = 0.1f;
constexpr float LookAhead = 0.3f, FloorSearchStep = 0.1f, ArrivalDistance = 0.1f;
constexpr float GlidePerSecond = 7.5f;

}  // namespace

// The exchange stores the camera's near plane while setting the close one, for the destructor to
// put back.
TourWalker::TourWalker(Camera& camera, float scale)
    : camera(camera), stride(BaseStride * scale), originNearClip(std::exchange(camera.lens.nearClip, NearClip)) {}

TourWalker::~TourWalker() {
    if (camera)
        camera->lens.nearClip = originNearClip;
}

Vec3 TourWalker::Heading(float degrees) const {
    return AngleAxis(degrees, axis::Up) * camera->Object().Forward();
}

bool TourWalker::IsOpen(Vec3 direction) const {
    // At scale 1 with level sight, the reach is 1.5 + 0.3 + 0.075 = 1.875 ahead but 1.5 - 0.3 +
    // 0.075 = 1.275 behind, since the look-ahead always points along the sight.
    const float reach = Length(XZ(direction * stride + Heading(0) * LookAhead)) + EyeRadius * stride;
    return !Physics::SphereCast({Eye(), direction}, EyeRadius, reach, Interior);
}

void TourWalker::Move(Vec3 direction) {
    if (!destination)
        destination = StepBackOntoFloor(StopAtWall(Eye() + ProjectXZ(direction) * stride));
}

Vec3 TourWalker::NextPosition() {
    if (!destination)
        return Eye();

    // At 60 frames a second each step covers an eighth of the way left, so the stride slows
    // towards its end.
    const Vec3 next = Lerp(Eye(), *destination, Time::Delta() * GlidePerSecond);
    // Easing alone would never quite arrive; within the arrival distance the exact destination is
    // returned and cleared, which allows the next stride.
    return EqualsApproximately(next, *destination, ArrivalDistance) ? *std::exchange(destination, {}) : next;
}

Vec3 TourWalker::Eye() const {
    return camera->Object().Position();
}

// From the eye itself: a probe that began ahead of it could begin inside the wall, and would then pass through.
Vec3 TourWalker::StopAtWall(Vec3 target) const {
    const Vec3 way = target - Eye();
    const RaycastHit wall = Physics::SphereCast({Eye(), way}, EyeRadius, Length(way) + EyeRadius * stride, Interior);
    // The hit point is moved off the wall along its normal, but the height stays that of the
    // target.
    return wall ? WithY(wall.point + wall.normal * WallClearance, target.y) : target;
}

Vec3 TourWalker::StepBackOntoFloor(Vec3 target) const {
    // Goes back in steps of 0.1 until a ray down meets the interior. It ends at the eye at the
    // latest, so a stride with no floor along it goes nowhere.
    while (target != Eye() && !Physics::Raycast({target, axis::Down}, Infinity, Interior))
        target = MoveTowards(target, Eye(), FloorSearchStep);
    return target;
}

}  // namespace plinth::danji
