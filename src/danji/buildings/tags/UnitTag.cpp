/*
 * Ties a card on the screen to a panel in the world. The visibility update tests whether the panel
 * can be seen and measures anchor, size and home from it; an arrangement may then set the offset,
 * and the position update moves the card and redraws the leader. Each step reads what the one
 * before has written. The leader is a sibling of the card, so it is hidden and destroyed
 * separately.
 */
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
constexpr float LeaderLength = 40;

float KeptOnScreen(float x, float width) {
    return Clamp(x, width / 2, Screen::Size().x - width / 2);
}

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
    // Forgetting the panel makes the card jump to its place when it is shown again, instead of
    // gliding from where it vanished.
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

    // The ray runs level, as the height was taken out of `toCamera`. A hit on the object that
    // holds the unit does not hide the tag.
    const RaycastHit hit = Physics::Raycast({panel.Position, toCamera}, Infinity, LayerMask::Of(DanjiLayer::DanjiDong));
    return !hit || hit.Object().IsWithin(*unit->Object().Parent());
}

void UnitTag::Follow(const DanjiHoPanel& panel) {
    const Camera& camera = *services->mainCamera;
    anchor = camera.WorldToScreen(panel.Position);
    height = panel.Position.y;
    scale = Object().GetComponentInParent<Canvas>()->ScaleFactor();
    size = (Transform().Size() + Padding) * scale;

    // The card goes towards the nearer edge of the screen, if there is room for it.
    const float outwards = IsRight() ? 1 : -1;
    // If neither side has room, the home from the second call stands: clamped to the screen, with
    // the card nearer to the panel than the leader asks.
    if (!StandBeside(panel, outwards))
        StandBeside(panel, -outwards);
}

bool UnitTag::StandBeside(const DanjiHoPanel& panel, float side) {
    const Vec3 edge = panel.Position + panel.Rotation * axis::Right * (side * panel.size.x / 2);
    leaderEnd = services->mainCamera->WorldToScreen(edge);

    // With the edge 30 pixels from the anchor and a card 200 wide, the two touch at 130; at scale
    // 1 the leader makes that 170, unless `sideOffset.x` is larger.
    const float touching = std::abs(leaderEnd.x - anchor.x) + size.x / 2;
    const float distance = std::max(sideOffset.x * scale, touching + LeaderLength * scale);
    home = {KeptOnScreen(anchor.x + side * distance, size.x), anchor.y + sideOffset.y * scale};
    return home.x == anchor.x + side * distance;
}

bool UnitTag::IsRight() const {
    return anchor.x > Screen::Size().x / 2;
}

void UnitTag::UpdatePosition(bool interp) {
    Vec2 center = Position();
    center.x = KeptOnScreen(center.x, size.x);
    if (interp)
        center = SmoothDamp(Vec2(Object().Position()), center, velocity, SmoothTime, Time::Delta());
    else
        velocity = {};
    if (SqrLength(velocity) > RestingSqrSpeed)
        services->throttle.RequestFullThrottle(ThrottleReason());

    PlaceOnScreen(Object(), center, scale * pressScale);

    // The arrangement may have moved the card to the panel's other side.
    const bool crossed = (center.x > anchor.x) != (leaderEnd.x > anchor.x);
    // Mirrors the edge through the anchor: with the anchor at x 500 and the edge at 530, a card at
    // 300 gets its leader from 470.
    const Vec2 end = crossed ? 2.f * Vec2(anchor) - leaderEnd : leaderEnd;
    PlaceOnScreen(*leader, end, scale);

    const Vec2 card = (center - end) / scale;
    const float reach = Transform().Width() * pressScale / 2 - LeaderTuck;
    // Starts at the point of the card's tucked width nearest to the leader's end: for `card.x` 170
    // and a reach of 90 that is 80. When the card stands right above or below, 0 is within reach
    // and the line is vertical.
    line->SetPoints({{Clamp(0, card.x - reach, card.x + reach), card.y}, Vec2(0)});
}

}  // namespace plinth::danji
