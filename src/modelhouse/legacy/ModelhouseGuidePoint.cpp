/*
 * Shows a floating marker while the visitor stands in its zone and reports taps on it. `Begin`
 * finds the parts and hides the marker, `RegisterEvent` connects it to input and tour events, and
 * `Do` moves it by one frame. Zone, walking state and first-person camera rules each switch its
 * visibility, with `ZoneSpot` as the shared record of where the visitor is. A tap counts through
 * the marker's collider or its button, and both end in `OnClick`.
 */
#include "modelhouse/legacy/ModelhouseGuidePoint.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Time.h"
#include "framework/input/IInputManager.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/legacy/ModelhouseFixedCameraZone.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "modelhouse/walkthrough/TourScene.h"
#include "modelhouse/walkthrough/TourStations.h"

namespace plinth::modelhouse {

namespace {

// A full turn takes 18 seconds.
constexpr float SpinDegreesPerSecond = 20;
/// The sphere bobs between these heights, once up and down in two seconds.
constexpr float LowestHeight = 0.7f, BobHeight = 0.3f;

// A null rule counts as not first-person.
bool IsFirstPerson(const ICameraControlEvent* rule) {
    return rule && rule->GetCameraControlProp().UseFirstPersonMode;
}

}  // namespace

void ModelhouseGuidePoint::Describe(Fields& fields) {
    fields("MovePoint", MovePoint);
    fields("OwnerZone", OwnerZone);
    fields("LookAtAngle", LookAtAngle);
}

void ModelhouseGuidePoint::Begin() {
    Modeling = Object().FindChild("geosphere");
    if (const Ref<SceneObject> button = Object().FindChild("Canvas/TryButton")) {
        if (const Ref<Button> tap = button->GetComponent<Button>())
            tap->clicked.Add(this, &ModelhouseGuidePoint::OnTryButtonClick);
        TryButton = button->GetComponent<RectTransform>();
        // Half the collider's height: a box 2 high lifts the button's point 1 above the marker's
        // position. Without a box the height keeps its earlier value.
        if (const Ref<BoxCollider> box = Object().GetComponent<BoxCollider>())
            TryButtonHeight = box->Box().Size().y / 2;
    }
    // Hidden until a zone change, the end of a walk or the removal of a first-person rule shows
    // it.
    Object().SetActive(false);
}

// Each subscription here has its counterpart in `UnregisterEvent`, so an event added to one must
// be added to the other.
void ModelhouseGuidePoint::RegisterEvent(ClickAction onClick) {
    inputManager->AddTouchDown(this, &ModelhouseGuidePoint::OnTouchDown);
    inputManager->AddTouchUp(this, &ModelhouseGuidePoint::OnTouchUp);
    tourStations->OnChangeZone.Add(this, &ModelhouseGuidePoint::OnChangeZone);
    ModelhouseEventHelper& events = ModelhouseEventHelper::Events();
    events.OnAddCameraControlEvent.Add(this, &ModelhouseGuidePoint::OnAddCameraControlEvent);
    events.OnRemoveCameraControlEvent.Add(this, &ModelhouseGuidePoint::OnRemoveCameraControlEvent);
    events.OnChangePlayerState.Add(this, &ModelhouseGuidePoint::OnChangePlayerState);
    // A press begun before registration must not be completed by a release after it.
    IsTouchDown = false;
    OnClick = std::move(onClick);
}

void ModelhouseGuidePoint::UnregisterEvent() {
    inputManager->RemoveTouchDown(this, &ModelhouseGuidePoint::OnTouchDown);
    inputManager->RemoveTouchUp(this, &ModelhouseGuidePoint::OnTouchUp);
    tourStations->OnChangeZone.Remove(this, &ModelhouseGuidePoint::OnChangeZone);
    ModelhouseEventHelper& events = ModelhouseEventHelper::Events();
    events.OnAddCameraControlEvent.Remove(this, &ModelhouseGuidePoint::OnAddCameraControlEvent);
    events.OnRemoveCameraControlEvent.Remove(this, &ModelhouseGuidePoint::OnRemoveCameraControlEvent);
    events.OnChangePlayerState.Remove(this, &ModelhouseGuidePoint::OnChangePlayerState);
    // The button's own subscription from `Begin` stays in place; without an action its taps do
    // nothing.
    OnClick = nullptr;
}

bool ModelhouseGuidePoint::IsInZone() const {
    // Before any zone has been reported, or after leaving to none, the answer is false.
    return ZoneSpot && ZoneSpot->ZoneName() == OwnerZone;
}

// Takes the earlier state as an argument, because once the object is switched it can no longer be
// read. Listeners are told after the switch and may get equal values for both states.
void ModelhouseGuidePoint::SetActiveState(bool pre, bool next) {
    Object().SetActive(next);
    ModelhouseEventHelper::ChangeGuidePointState(*this, pre, next);
}

void ModelhouseGuidePoint::OnChangePlayerState(ModelhousePlayerState pre, ModelhousePlayerState next) {
    PlayerState = next;
    // Only crossing into or out of automatic walking matters. A change between two other states
    // leaves the marker as it is.
    const bool starts = next == ModelhousePlayerState::AutoMoving && pre != ModelhousePlayerState::AutoMoving;
    const bool ends = pre == ModelhousePlayerState::AutoMoving && next != ModelhousePlayerState::AutoMoving;
    if (starts)
        SetActiveState(Object().ActiveSelf(), false);
    else if (ends)
        SetActiveState(Object().ActiveSelf(), IsInZone());
}

// A zone entered during a walk counts once the walk has ended.
void ModelhouseGuidePoint::OnChangeZone(const Ref<ModelhouseZoneSpot>& prev, const Ref<ModelhouseZoneSpot>& next) {
    // Stored even when the method returns early, so that `OnChangePlayerState` can judge by the
    // latest zone when the walk ends.
    ZoneSpot = next;
    if (prev == next || PlayerState == ModelhousePlayerState::AutoMoving)
        return;
    // With no previous zone the earlier state is reported as inactive, whatever the object's own
    // state.
    SetActiveState(Object().ActiveSelf() && prev, next && next->ZoneName() == OwnerZone);
}

void ModelhouseGuidePoint::OnAddCameraControlEvent(ICameraControlEvent* controlEvent) {
    // Switches the object directly, so listeners to the guide point's state are not told; removing
    // the rule works the same way.
    if (IsFirstPerson(controlEvent))
        Object().SetActive(false);
}

void ModelhouseGuidePoint::OnRemoveCameraControlEvent(ICameraControlEvent* controlEvent) {
    // The zone may have changed while the rule was in force, so visibility is worked out anew
    // rather than restored.
    if (IsFirstPerson(controlEvent))
        Object().SetActive(IsInZone());
}

void ModelhouseGuidePoint::Do() {
    PingpongTime += Time::Delta();
    if (Modeling) {
        // Multiplying the small turn from the left spins the sphere about the vertical axis, even
        // if the model itself is tilted.
        Modeling->SetRotation(Euler(0, SpinDegreesPerSecond * Time::Delta(), 0) * Modeling->Rotation());
        const Vec3 at = Modeling->Position();
        // After 0.5 s the height is 0.7 + 0.3 × 0.5 = 0.85, after 1 s it is 1.0, and at 1.5 s it
        // is back at 0.85. The height is absolute, not relative to the marker.
        Modeling->SetPosition({at.x, LowestHeight + BobHeight * PingPong(PingpongTime, 1), at.z});
    }
    const Ref<Camera> camera = tourScene->ModelhouseCamera();
    if (TryButton && camera) {
        // The button follows the marker on screen: a point above it is projected each frame, and
        // the depth is dropped so that the button stays flat on its canvas.
        const Vec3 screen = camera->WorldToScreen(Object().Position() + axis::Up * TryButtonHeight);
        TryButton->Object().SetPosition({screen.x, screen.y, 0});
    }
}

bool ModelhouseGuidePoint::HitsMarker() const {
    const Ref<Camera> camera = tourScene->ModelhouseCamera();
    if (!camera)
        return false;
    // Only the guide layer is tested, so walls and furniture do not block the ray. Another marker
    // in front does, as the first hit must be this very object.
    const RaycastHit hit = Physics::Raycast(camera->ScreenRay(Service<Input>().MousePosition()), Infinity,
                                            LayerMask::Of(ModelHouseLayer::HoTourGuide));
    return hit && &hit.Object() == &Object();
}

void ModelhouseGuidePoint::OnTouchDown(const Touch& touch) {
    // Only the first finger can press the marker, and a touch over a button belongs to that
    // button.
    if (inputManager->IsPointerOverButton() || touch.fingerId != 0)
        return;
    IsTouchDown = HitsMarker();
}

void ModelhouseGuidePoint::OnTouchUp(const Touch& touch) {
    if (inputManager->IsPointerOverButton()) {
        // Letting go over a button cancels the press, whichever finger it was.
        IsTouchDown = false;
        return;
    }
    if (touch.fingerId != 0 || !IsTouchDown)
        return;
    // The marker must be hit again on release, so a drag that starts on it and ends elsewhere is
    // no tap.
    if (HitsMarker() && OnClick)
        OnClick(*this);
    IsTouchDown = false;
}

void ModelhouseGuidePoint::OnTryButtonClick() {
    // The button reports directly, without the press and release test of the marker.
    if (OnClick)
        OnClick(*this);
}

}  // namespace plinth::modelhouse
