/*
 * Places a camera on a spherical orbit around the avatar, or blends it to a fixed first-person
 * spot when the current rule asks for that. `Sc` holds the offset from the pivot. Turns only
 * record a start angle, a target angle and a start time; `Do` then advances the angle through
 * `UpdateLookPosition`, checks for walls and moves the object. Rules sit in a list whose last
 * living entry decides the mode, the rotation block and the speeds. `Construct` must precede
 * `Begin`, which subscribes the handlers that `End` removes, and `Do` does nothing until
 * `SetPlayer` has named an avatar.
 */
#include "modelhouse/unopened/ModelhouseOldCameraController.h"

#include "engine/assets/Fields.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/input/IInputManager.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/unopened/OldCameraRules.h"
#include "modelhouse/unopened/OrbitEvents.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

namespace plinth::modelhouse {

namespace {

/// Bounce room of the orbit's radius, which this camera never zooms into.
constexpr float OrbitBounce = 30;
/// Closer than this to the avatar, the camera would see into its model.
constexpr float HideModelDistance = 0.5f;
/// A first-person blend has arrived once it is this close on every axis.
constexpr float ArrivedOnAxis = 0.01f;

double Now() {
    return Time::Now();
}

Vec2 Ground(Vec3 direction) {
    const Vec2 flat = XZ(direction);
    // A direction that points almost straight up or down has no usable ground part, and
    // normalizing it would divide by nearly zero, so a fixed direction stands in.
    return Length(flat) > VectorTolerance ? Normalized(flat) : Vec2(0, 1);
}

}  // namespace

void ModelhouseOldCameraController::Describe(Fields& fields) {
    fields("CameraDistance", CameraDistance);
    fields("IdlePlayerCameraDelayTime", IdlePlayerCameraDelayTime);
    fields("IdlePlayerCameraAdjustTime", IdlePlayerCameraAdjustTime);
    fields("StartElevation", StartElevation);
    fields("HorizontalScrollSpeedRate", HorizontalScrollSpeedRate);
    fields("VerticalScrollSpeedRate", VerticalScrollSpeedRate);
    fields("DownAngleLimit", DownAngleLimit);
    fields("UpAngleLimit", UpAngleLimit);
    fields("HorizontalAngleDegreeRange", HorizontalAngleDegreeRange);
    fields("VerticalOffset", VerticalOffset);
}

void ModelhouseOldCameraController::Begin() {
    Sc = SphericalCoordinates(Object().Position(), SphericalCoordinates::AxisConfiguration::ZBASE,
                              {.minRadius = 0,
                               .maxRadius = CameraDistance,
                               .minPolar = 0,
                               .maxPolar = 2 * Pi,
                               .minElevation = 0,
                               .maxElevation = 2 * Pi,
                               .bounceLength = OrbitBounce});
    // Angles below the horizon are expected just under a full circle, as `IsInVerticalRange` reads
    // them, so the elevation has to wrap at 0 instead of stopping there.
    Sc.loopElevation = true;
    Sc.SetRadiusByRatio(1);
    Sc.FromCartesian(Object().Position());
    MainCamera = Object().GetComponent<Camera>();
    ModelhouseEventHelper& events = ModelhouseEventHelper::Events();
    events.OnChangePlayerState.Add(this, &ModelhouseOldCameraController::OnChangePlayerState);
    events.OnTutorialEvent.Add(this, &ModelhouseOldCameraController::OnTutorialEvent);
    inputManager->AddTouchDrag(this, &ModelhouseOldCameraController::OnTouchDrag);
}

void ModelhouseOldCameraController::End() {
    ModelhouseEventHelper& events = ModelhouseEventHelper::Events();
    events.OnChangePlayerState.Remove(this, &ModelhouseOldCameraController::OnChangePlayerState);
    events.OnTutorialEvent.Remove(this, &ModelhouseOldCameraController::OnTutorialEvent);
    inputManager->RemoveTouchDrag(this, &ModelhouseOldCameraController::OnTouchDrag);
}

void ModelhouseOldCameraController::SetPlayer(const Ref<ModelhousePlayerController>& playerController,
                                              const Ref<ModelhousePlayer>& player) {
    // A null avatar changes nothing: the earlier avatar and controller stay in place.
    if (!player)
        return;
    PlayerController = playerController;
    Player = player;
    Reset();
}

// A rule whose volume has gone with its scene no longer holds.
const CameraControlProp* ModelhouseOldCameraController::CurrentControlProp() const {
    // Searches from the newest rule back. With rules A and B entered in that order, B holds, and A
    // holds again once B's object is gone. The pointer returned looks into the rule itself, so it
    // must not be kept beyond the rule's life.
    for (auto rule = CameraControlEvents.rbegin(); rule != CameraControlEvents.rend(); ++rule)
        if (*rule)
            return &(*rule)->GetCameraControlProp();
    return nullptr;
}

bool ModelhouseOldCameraController::UseFirstPersonMode() const {
    return CurrentControlProp() && CurrentControlProp()->UseFirstPersonMode;
}

bool ModelhouseOldCameraController::IsBlockRotation() const {
    return CurrentControlProp() && CurrentControlProp()->IsBlockRotation;
}

float ModelhouseOldCameraController::CameraRotationSpeed() const {
    return CurrentControlProp() ? CurrentControlProp()->CameraRotationSpeed : 1.f;
}

Vec3 ModelhouseOldCameraController::PlayerPos() const {
    return Player ? Player->GetPosition() + axis::Up * VerticalOffset : Vec3(0);
}

Vec3 ModelhouseOldCameraController::Pivot() const {
    return UseFirstPersonMode() ? CurrentControlProp()->FirstPersonModeProps.ForcePosition : PlayerPos();
}

void ModelhouseOldCameraController::Do() {
    if (!Player)
        return;
    // Counts from the last rule entered, scaled by the current rule's speed: at speed 2 the blend
    // factor below reaches 1 after half a second.
    ChangeElapsedTime += (CurrentControlProp() ? CurrentControlProp()->ChangeModeSpeed : 1.f) * Time::Delta();
    // Once a first-person blend has arrived, neither branch runs, so the rotation that
    // `RotateCamera` sets by dragging is not overwritten.
    if (!UseFirstPersonMode()) {
        Object().SetPosition(UpdateLookPosition());
        Object().LookAt(Pivot());
    } else if (IsChangingMode) {
        const FirstPersonModeProp& first = CurrentControlProp()->FirstPersonModeProps;
        const float t = Clamp01(ChangeElapsedTime);
        const Vec3 at = Object().Position();
        // Each step starts from where the camera stands now, not from where the blend began, so
        // the steps compound; at t = 1 the whole remaining distance is covered.
        Object().SetPosition(at + (first.ForcePosition - at) * t);
        MainCamera->lens.fieldOfView = Lerp(MainCamera->lens.fieldOfView, first.CameraFov, t);
        Object().LookAt(first.TargetLookAt);
        const Vec3 left = glm::abs(Object().Position() - first.ForcePosition);
        // Snaps the last hundredth to the exact values and ends the blend, which also stops the
        // forced look at the target.
        if (left.x < ArrivedOnAxis && left.y < ArrivedOnAxis && left.z < ArrivedOnAxis) {
            Object().SetPosition(first.ForcePosition);
            MainCamera->lens.fieldOfView = first.CameraFov;
            Object().LookAt(first.TargetLookAt);
            IsChangingMode = false;
        }
    }
    Player->SetModelVisibility(!UseFirstPersonMode() && Distance(Object().Position(), PlayerPos()) > HideModelDistance);
}

Vec3 ModelhouseOldCameraController::UpdateLookPosition() {
    if (!Player)
        return {};
    const double now = Now();
    // Idle and moving turns share the start and target angles but have separate clocks, and
    // `IsPlayerIdle` picks which one is read.
    if (IsPlayerIdle) {
        const double t = (now - AdjustPositionOnIdleStartTime) / IdlePlayerCameraAdjustTime;
        // The start time may lie in the future, which makes t negative while the delay runs. With
        // a delay of 1 and an adjust time of 0.5, t is -0.4 after 0.8 seconds, 0.5 after 1.25 and
        // 1 after 1.5; beyond that the angle is left alone.
        if (t >= 0 && t <= 1)
            Sc.SetPolarAngle(CubicInterpolation(StartPolar, StartPolar, TargetPolar, TargetPolar, float(t)));
    } else {
        // The rotation speed shortens the turn: one that takes 1 second at speed 1 is over in half
        // a second at speed 2.
        const double t =
            (now - AdjustPositionOnMovingStartTime) / AdjustAngleTime(StartPolar, TargetPolar) * CameraRotationSpeed();
        if (t <= 1)
            Sc.SetPolarAngle(CubicInterpolation(StartPolar, StartPolar, TargetPolar, TargetPolar, float(t)));
    }
    return KeptFromWalls(Normalized(Sc.ToCartesian()));
}

Vec3 ModelhouseOldCameraController::UpdateFollowPlayer() const {
    return KeptFromWalls(Normalized(Object().Position() - Pivot()));
}

Vec3 ModelhouseOldCameraController::KeptFromWalls(Vec3 direction) const {
    const Vec3 pivot = Pivot();
    // Only the wall layer is tested, over the orbit's full distance. A wall 2 units from the pivot
    // puts the camera at 1.7, since the collision offset of 0.3 keeps it off the surface.
    if (const RaycastHit hit =
            Physics::Raycast({pivot, direction}, CameraDistance, LayerMask::Of(ModelHouseLayer::ModelhouseWall)))
        return hit.point - direction * CAMERA_COLLISION_OFFSET;
    return pivot + Sc.ToCartesian();
}

// The signed angle is added as the older camera did, though its polar angle turns the other way.
void ModelhouseOldCameraController::StartTurn(Vec2 forward) {
    // Nothing moves here. The caller has to set a start time afterwards, or the new angles would
    // be read against the clock of an earlier turn.
    StartPolar = Sc.Polar();
    TargetPolar = PolarBehind(StartPolar, XZ(Sc.ToCartesian()), forward);
}

// Without an avatar there is no back to turn to.
void ModelhouseOldCameraController::AdjustPositionOnMoving() {
    if (IsBlockRotation() || !Player)
        return;
    StartTurn(Ground(Player->Object().Forward()));
    AdjustPositionOnMovingStartTime = Now();
}

void ModelhouseOldCameraController::AdjustPositionOnIdle(bool immediately) {
    if (IsBlockRotation() || !Player)
        return;
    StartTurn(Ground(Player->Object().Forward()));
    PlayerIdleStartTime = Now();
    // A start time ahead of now is what holds the turn back during the delay.
    AdjustPositionOnIdleStartTime = Now() + (immediately ? 0 : IdlePlayerCameraDelayTime);
}

void ModelhouseOldCameraController::ToTargetPolar(Vec3 target) {
    if (!Player)
        return;
    // `target` is a point in the world, so the avatar's position is subtracted to get a direction.
    StartTurn(Ground(target - Player->GetPosition()));
    AdjustPositionOnMovingStartTime = Now();
}

// `lookAt` is a direction, not a point. The rotation block is not consulted, so a rule that blocks
// rotation can still aim the camera through its own fixed look.
void ModelhouseOldCameraController::UpdateFixedCameraLookAt(Vec3 lookAt) {
    StartTurn(Normalized(XZ(lookAt)));
    AdjustPositionOnMovingStartTime = Now();
}

void ModelhouseOldCameraController::LookFromOrbit(Vec3 pivot) {
    // The position comes first because the look direction depends on it. Walls are not considered
    // here; in orbit mode the next `Do` brings them in.
    Object().SetPosition(pivot + Sc.ToCartesian());
    Object().LookAt(pivot);
}

void ModelhouseOldCameraController::SetPolar(float polar) {
    Sc.SetPolarAngle(polar);
    // Giving the turn equal ends makes any turn in progress yield this same angle, so it cannot
    // pull the camera away again.
    StartPolar = TargetPolar = Sc.Polar();
    LookFromOrbit(Pivot());
}

void ModelhouseOldCameraController::SetElevation(float elevation) {
    Sc.SetElevationAngle(elevation);
    LookFromOrbit(Pivot());
}

// Changes only the orbit, and `Do` moves the camera. During a turn the interpolated angle replaces
// whatever was added.
void ModelhouseOldCameraController::AddPolar(float value) {
    if (!IsBlockRotation())
        Sc.SetPolarAngle(Sc.Polar() + value);
}

void ModelhouseOldCameraController::AddElevation(float value) {
    if (!IsBlockRotation())
        Sc.SetElevationAngle(Sc.Elevation() + value);
}

void ModelhouseOldCameraController::Reset() {
    // The orbit is set before the idle turn is started at the end, because `StartTurn` takes its
    // start angle and offset from it.
    Sc.SetRotation(Pi, StartElevation);
    TargetPolar = Pi;
    // Uses the avatar's position and not `Pivot`, so the camera returns to the avatar even under a
    // first-person rule.
    LookFromOrbit(PlayerPos());
    IsPlayerIdle = true;
    AdjustPositionOnIdle(true);
}

void ModelhouseOldCameraController::SetPosition(Vec3 pos) {
    Object().SetPosition(pos);
}

void ModelhouseOldCameraController::SetRotation(Quat rot) {
    Object().SetRotation(rot);
}

void ModelhouseOldCameraController::AddCameraControlEvent(const Ref<ICameraControlEvent>& controlEvent) {
    if (!controlEvent)
        return;
    // Drops rules whose objects are gone, so that the last entry can be dereferenced in the group
    // check.
    std::erase_if(CameraControlEvents, [](const Ref<ICameraControlEvent>& rule) { return !rule; });
    if (!CameraControlEvents.empty() && CameraControlEvents.back()->IsGroup(*controlEvent))
        return;
    CameraControlEvents.push_back(controlEvent);
    // The rule must already be in the list, since `PushProperties` applies whichever one is
    // current.
    PushProperties();
    ChangeElapsedTime = 0;
    OrbitEvents::AddCameraControlEvent(*controlEvent);
}

void ModelhouseOldCameraController::RemoveCameraControlEvent(const Ref<ICameraControlEvent>& controlEvent) {
    const auto found = std::ranges::find(CameraControlEvents, controlEvent);
    if (!controlEvent || found == CameraControlEvents.end())
        return;
    // Undoes the current rule while it is still listed, then applies whichever is current after
    // the erase. With A and B entered, removing B releases B's input block and field of view, and
    // A's settings are applied again.
    PopProperties();
    CameraControlEvents.erase(found);
    PushProperties();
    OrbitEvents::RemoveCameraControlEvent(*controlEvent);
}

void ModelhouseOldCameraController::PushProperties() {
    const CameraControlProp* rule = CurrentControlProp();
    if (!rule)
        return;
    if (rule->UseFixedLookAt())
        UpdateFixedCameraLookAt(rule->FixedLookAt);
    if (rule->IsBlockPlayerInput && PlayerController)
        PlayerController->BlockInput = true;
    if (rule->UseFirstPersonMode) {
        // Saved before `Do` begins to blend the lens, so that `PopProperties` can restore it.
        LastFov = MainCamera->lens.fieldOfView;
        IsChangingMode = true;
    }
}

// Reverts the input block and the field of view. A turn made for a fixed look is not reversed; the
// orbit keeps its angle until something else turns it.
void ModelhouseOldCameraController::PopProperties() {
    const CameraControlProp* rule = CurrentControlProp();
    if (!rule)
        return;
    if (rule->IsBlockPlayerInput && PlayerController)
        PlayerController->BlockInput = false;
    if (rule->UseFirstPersonMode)
        MainCamera->lens.fieldOfView = LastFov;
}

void ModelhouseOldCameraController::OnTouchDrag(const Touch& touch) {
    // Only the first finger counts, and only in first person. The orbit part of `RotateCamera` is
    // reached by calling it directly.
    if (touch.fingerId == 0 && UseFirstPersonMode())
        RotateCamera(touch.deltaPosition);
}

void ModelhouseOldCameraController::RotateCamera(Vec2 delta) {
    const float dt = Time::Delta();
    if (UseFirstPersonMode()) {
        const FirstPersonModeProp& first = CurrentControlProp()->FirstPersonModeProps;
        // The limits are centred on the direction to the rule's target from where the camera
        // stands, not on its present rotation, so repeated drags cannot shift them.
        const Vec3 base = EulerAngles(LookRotation(first.TargetLookAt - Object().Position()));
        const Vec3 current = Object().EulerAngles();
        // Limits wrap into one circle: a base of 10 degrees with a limit of 30 gives 340 and 40,
        // so the lower one can be the larger number.
        const float x = AdjustAngle(current.x, -2 * delta.y * dt, Repeat(base.x - first.VerticalLimitAngle, 360),
                                    Repeat(base.x + first.VerticalLimitAngle, 360));
        const float y = AdjustAngle(current.y, 2 * delta.x * dt, Repeat(base.y - first.HorizontalLimitAngle, 360),
                                    Repeat(base.y + first.HorizontalLimitAngle, 360));
        Object().SetEulerAngles({x, y, current.z});
        return;
    }
    // At rate 1 a drag across the whole screen is a full circle, so 480 pixels on a width of 1920
    // turn the orbit by a quarter.
    const float dx = HorizontalScrollSpeedRate * delta.x / float(Screen::Width()) * 2 * Pi;
    if (IsInHorizontalRange(Sc.Polar() + dx, HorizontalAngleDegreeRange))
        AddPolar(dx);
    const float dy = VerticalScrollSpeedRate * delta.y / float(Screen::Height()) * -2 * Pi;
    // A step that would leave the range is dropped whole, not shortened to the limit.
    if (IsInVerticalRange(Sc.Elevation() + dy, DownAngleLimit, UpAngleLimit))
        AddElevation(dy);
}

void ModelhouseOldCameraController::OnChangePlayerState(ModelhousePlayerState pre, ModelhousePlayerState next) {
    IsPlayerIdle = next == ModelhousePlayerState::Idle;
    const bool fixedLook = CurrentControlProp() && CurrentControlProp()->UseFixedLookAt();
    // Only entering Idle starts the delayed turn, and not under a fixed look, which it would undo.
    // Leaving Idle just switches the clock; a turn while walking starts with
    // `AdjustPositionOnMoving`.
    if (pre != ModelhousePlayerState::Idle && next == ModelhousePlayerState::Idle && !fixedLook)
        AdjustPositionOnIdle(false);
}

void ModelhouseOldCameraController::OnTutorialEvent(const std::string& message) {
    if (message == "start_first")
        Reset();
}

}  // namespace plinth::modelhouse
