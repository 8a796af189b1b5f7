#include "danji/buildings/tags/UnitTag.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Line.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

namespace {

constexpr float Padding = 16;
constexpr float SmoothTime = 0.075f;
constexpr float RestingSqrSpeed = 0.1f;
/// The leader starts this far under the card, so that no gap shows.
constexpr float LeaderTuck = 3;

/// Sets an object's place and scale on the screen, whatever the scale of its parent.
void PlaceOnScreen(SceneObject& object, Vec2 pixel, float scale) {
    object.SetPosition({pixel, 0});
    object.SetLocalScale(Vec3(scale / object.Parent()->WorldScale().x));
}

}  // namespace

void UnitTag::Describe(Fields& fields) {
    fields("leader", leader);
    fields("line", line);
    fields("sideOffset", sideOffset);
}

void UnitTag::Construct(const DanjiServices& sceneServices) {
    services = &sceneServices;
    Object().SetActive(false);
    leader->SetActive(false);
    leader->SetParent(Object().Parent(), Keep::Local);
    leader->SetSiblingIndex(0);
}

void UnitTag::OnEnable() {
    leader->SetActive(true);
}

void UnitTag::OnDisable() {
    target = nullptr;
    if (leader)
        leader->SetActive(false);
}

void UnitTag::Clear() {
    Object().SetActive(false);
    DestroyImmediate(leader);
    DestroyImmediate(Object());
}

bool UnitTag::UpdateVisibilityState() {
    const DanjiHoPanel* panel = enableByFilters && unit ? unit->TargetHoPanel() : nullptr;
    const bool visible = panel && IsInSight(*panel);
    Object().SetActive(visible);
    if (!visible)
        return false;

    Follow(*panel);
    if (std::exchange(target, panel) != panel)
        UpdatePosition(false);
    return true;
}

bool UnitTag::IsInSight(const DanjiHoPanel& panel) const {
    const Camera& camera = *services->mainCamera;
    const Vec3 onScreen = camera.WorldToScreen(panel.Position);
    const Vec3 toCamera = WithY(camera.Object().Position() - panel.Position, 0);
    if (onScreen.z <= 0 || !IsInTagArea(onScreen) || !panel.Faces(toCamera))
        return false;

    const RaycastHit hit = Physics::Raycast({panel.Position, toCamera}, Infinity, LayerMask::Of(DanjiLayer::DanjiDong));
    return !hit || hit.Object().IsWithin(*unit->Object().Parent());
}

void UnitTag::Follow(const DanjiHoPanel& panel) {
    const Camera& camera = *services->mainCamera;
    anchor = camera.WorldToScreen(panel.Position);
    height = panel.Position.y;
    side = anchor.x > Screen::Size().x / 2 ? 1 : -1;
    leaderEnd = camera.WorldToScreen(panel.Position + panel.Rotation * axis::Right * (side * panel.size.x / 2));

    scale = Object().GetComponentInParent<Canvas>()->ScaleFactor();
    size = (Transform().Size() + Padding) * scale;
    home = Vec2(anchor) + sideOffset * Vec2(side, 1) * scale;
}

void UnitTag::UpdatePosition(bool interp) {
    Vec2 center = Position();
    center.x = Clamp(center.x, size.x / 2, Screen::Size().x - size.x / 2);
    if (interp)
        center = SmoothDamp(Vec2(Object().Position()), center, velocity, SmoothTime, Time::Delta());
    else
        velocity = {};
    if (SqrLength(velocity) > RestingSqrSpeed)
        services->throttle.RequestFullThrottle(ThrottleReason());

    PlaceOnScreen(Object(), center, scale * pressScale);
    PlaceOnScreen(*leader, leaderEnd, scale);

    const Vec2 innerEdge(-side * (Transform().Width() * pressScale / 2 - LeaderTuck), 0);
    line->SetPoints({(center - leaderEnd) / scale + innerEdge, Vec2(0)});
}

}  // namespace plinth::danji
