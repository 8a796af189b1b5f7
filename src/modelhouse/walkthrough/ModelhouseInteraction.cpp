/*
 * Runs one exhibit from the avatar's approach to the closing of its screen. Entering the trigger
 * volume starts a routine that waits for the avatar to stop, which sets playerOnStay; touches and
 * bubble taps read that flag to choose between walking the avatar over and starting.
 * StartInteraction locks the avatar, turns the colliders off and opens the popup, and
 * EndInteraction undoes this. Construct must come before RegisterEvent, and the interacting flag
 * keeps a start or an end from running twice.
 */
#include "modelhouse/walkthrough/ModelhouseInteraction.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Time.h"
#include "framework/input/IInputManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/TourCover.h"
#include "modelhouse/walkthrough/ISpeechBubbleFinder.h"
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "modelhouse/walkthrough/ModelhouseUIPopup.h"
#include "modelhouse/walkthrough/SpeechBubble.h"
#include "modelhouse/walkthrough/TourScene.h"

#include <limits>

namespace plinth::modelhouse {

namespace {

/// Seconds after an interaction before the way onward shows again.
constexpr float PathDelayAfterInteraction = 3;

/// Every beacon hears every touch, but what the touch lands on is found once: one ray and one look at the user
/// interface per touch, however many beacons there are.
struct BeaconTouchProbe {
    // No real frame has this number, so the first touch is always looked up.
    std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    bool overButton = false;
    const SceneObject* hit = nullptr;

    // The phase is part of the key because one finger may go down and up within a single frame,
    // and each of the two needs its own ray.
    bool IsOf(const Touch& touch) const {
        return frame == Time::Frame() && fingerId == touch.fingerId && phase == touch.phase;
    }
};

bool IsAvatar(const Collider& other) {
    return other.Object().Layer() == LayerIndex(ModelHouseLayer::ModelhouseCharacter);
}

}  // namespace

// The services are kept as bare pointers, so they must outlive the beacon.
void ModelhouseInteraction::Construct(IInputManager& input, const TourScene& scene, ITourCovering& tour,
                                      const ISpeechBubbleFinder& bubbles, ModelhouseAudioController& audio,
                                      const Ref<ModelhouseCameraController>& rig) {
    inputManager = &input;
    tourScene = &scene;
    tourCovering = &tour;
    speechBubbles = &bubbles;
    audioController = &audio;
    cameraController = rig;
}

void ModelhouseInteraction::Describe(Fields& fields) {
    fields("beaconPoint", beaconPoint);
    fields("virtualCamera", virtualCamera);
    fields("activationType", activationType);
    fields("playerStopPosition", playerStopPosition);
}

void ModelhouseInteraction::RegisterEvent() {
    inputManager->AddTouchDown(this, &ModelhouseInteraction::OnTouchDown);
    inputManager->AddTouchUp(this, &ModelhouseInteraction::OnTouchUp);
}

void ModelhouseInteraction::UnregisterEvent() {
    // A beacon that was never given its services has no listeners to take away.
    if (!inputManager)
        return;
    inputManager->RemoveTouchDown(this, &ModelhouseInteraction::OnTouchDown);
    inputManager->RemoveTouchUp(this, &ModelhouseInteraction::OnTouchUp);
}

bool ModelhouseInteraction::IsHit(const Touch& touch) const {
    BeaconTouchProbe& probe = Service<BeaconTouchProbe>();
    if (!probe.IsOf(touch)) {
        // Assigning a whole new probe also clears the last hit, so a touch over a button or
        // without a camera hits no beacon.
        probe = {.frame = Time::Frame(), .fingerId = touch.fingerId, .phase = touch.phase};
        probe.overButton = inputManager->IsPointerOverButton();
        const Ref<Camera> camera = cameraController ? cameraController->GetCamera() : nullptr;
        if (!probe.overButton && camera) {
            // Triggers count as hits, so a beacon's volume can take the tap. Only the object that
            // the ray returns is kept, so a beacon behind another one is not hit.
            const RaycastHit hit = Physics::Raycast(camera->ScreenRay(touch.position), camera->lens.farClip,
                                                    ~LayerMask::Of(ModelHouseLayer::IgnoreRaycast), QueryTriggers::Hit);
            probe.hit = hit ? &hit.Object() : nullptr;
        }
    }
    return !probe.overButton && probe.hit == &Object();
}

void ModelhouseInteraction::OnTouchDown(const Touch& touch) {
    // A beacon with its own view takes no press while the cameras blend; one without a view needs
    // no camera controller for this check.
    if (virtualCamera && (!cameraController || cameraController->IsBlending()))
        return;
    if (touch.fingerId != 0)
        return;
    if (IsHit(touch))
        isTouchDown = true;
}

void ModelhouseInteraction::OnTouchUp(const Touch& touch) {
    if (touch.fingerId != 0 || !isTouchDown)
        return;
    // A finger that lands anew first ends what was left of its last touch.
    isTouchDown = false;
    if (touch.phase == TouchPhase::Began)
        return;
    // The release must land on the beacon too, so sliding off it before lifting the finger cancels
    // the tap.
    if (!IsHit(touch))
        return;
    const Ref<ModelhousePlayer> avatar =
        tourScene->GetPlayerController() ? tourScene->GetPlayerController()->Avatar() : nullptr;
    // playerOnStay stays set while the avatar walks about inside the volume, so a tap then starts
    // only if the avatar is idle.
    if (!playerOnStay)
        MoveToStopPosition();
    else if (avatar && avatar->IsIdle())
        StartInteraction();
}

void ModelhouseInteraction::OnUIClick() {
    audioController->PlayUISFX();
    if (playerOnStay)
        StartInteraction();
    else
        MoveToStopPosition();
}

void ModelhouseInteraction::MoveToStopPosition() {
    const Ref<ModelhousePlayerController> controller = tourScene->GetPlayerController();
    const Ref<ModelhousePlayer> avatar = controller ? controller->Avatar() : nullptr;
    if (avatar && avatar->IsAbleToMove() && playerStopPosition)
        controller->AutoMove(playerStopPosition->Position(), true);
}

void ModelhouseInteraction::OnTriggerEnter(Collider& other) {
    if (!IsAvatar(other))
        return;
    if (const Ref<SpeechBubble> bubble = speechBubbles->GetSpeechBubble(Object()))
        bubble->Unfold("");
    // Any earlier wait ends first, so that two never run for one beacon. While playerOnStay is
    // still set no new wait begins, and a TriggerEnter beacon does not start again until the
    // avatar has left.
    StopWaiting();
    if (!playerOnStay)
        checkPlayerStopInCollider = StartRoutine(CheckPlayerStopInCollider());
}

void ModelhouseInteraction::OnTriggerExit(Collider& other) {
    if (!IsAvatar(other))
        return;
    if (const Ref<SpeechBubble> bubble = speechBubbles->GetSpeechBubble(Object()))
        bubble->Fold();
    playerOnStay = false;
    StopWaiting();
}

void ModelhouseInteraction::StopWaiting() {
    checkPlayerStopInCollider.Stop();
    checkPlayerStopInCollider = {};
}

// The agent is stopped all through joystick walking too, so only an idle avatar has stopped here.
Task<> ModelhouseInteraction::CheckPlayerStopInCollider() {
    const Ref<ModelhousePlayerController> controller = tourScene->GetPlayerController();
    const Ref<ModelhousePlayer> avatar = controller ? controller->Avatar() : nullptr;
    if (!avatar)
        co_return;
    const Ref<NavMeshAgent> agent = avatar->agent();
    // The references are tested again on each frame, since the avatar or its agent may go away
    // during the wait.
    while (!(avatar && agent && agent->isStopped && avatar->IsIdle()))
        co_await NextFrame();
    playerOnStay = true;
    if (playerStopPosition)
        avatar->SetRotation(playerStopPosition->Rotation());
    // Emptied before StartInteraction, which would otherwise find this very routine running and
    // stop it from within.
    checkPlayerStopInCollider = {};
    if (activationType == ActivationType::TriggerEnter)
        StartInteraction();
}

void ModelhouseInteraction::StartInteraction() {
    // A TriggerEnter beacon may also be started by a caller before the avatar has come to rest; a
    // Touch beacon may not.
    if (interacting || (activationType == ActivationType::Touch && !playerOnStay))
        return;
    const Ref<ModelhousePlayerController> controller = tourScene->GetPlayerController();
    const Ref<ModelhousePlayer> avatar = controller ? controller->Avatar() : nullptr;
    if (avatar) {
        avatar->LockMove();
        // A tap on the bubble may come while the joystick still walks the avatar about inside the volume.
        avatar->Stop();
    }
    // The avatar was just stopped, so it counts as standing here. A wait left running could start
    // the interaction a second time later.
    if (checkPlayerStopInCollider.IsRunning()) {
        playerOnStay = true;
        StopWaiting();
    }
    SetColliderEnabled(false);

    // Set before the popup opens, because EndInteraction does nothing without it, and the branch
    // without a popup relies on that call to unlock the avatar and turn the colliders back on.
    interacting = true;
    // The tour's camera stays where it is while the exhibit's screen is up.
    if (const Ref<ModelhouseUIPopup> popup = Object().GetComponent<ModelhouseUIPopup>()) {
        tourCovering->CoverTour({.cameraBrain = true});
        popup->PopUp();
    } else {
        EndInteraction();
    }
    // A beacon with nothing to open has already ended; a camera raised now would never come back.
    if (!interacting)
        return;
    PlayerLookAtObject(Object());
    if (virtualCamera && cameraController)
        cameraController->StartBlendToTargetCamera(*virtualCamera);
}

void ModelhouseInteraction::EndInteraction() {
    // Clearing the flag in the same step as testing it makes a repeated call harmless: the avatar
    // is unlocked once for each interaction. playerOnStay is left as it is, so an avatar still in
    // place can start again without walking.
    if (!std::exchange(interacting, false))
        return;
    const Ref<ModelhousePlayerController> controller = tourScene->GetPlayerController();
    const Ref<ModelhousePlayer> avatar = controller ? controller->Avatar() : nullptr;
    if (avatar)
        avatar->UnlockMove();
    SetColliderEnabled(true);
    tourCovering->UncoverTour({.cameraBrain = true});
    if (virtualCamera && cameraController)
        cameraController->BackToMainCamera();
    if (avatar)
        avatar->StartShowPath(PathDelayAfterInteraction);
}

void ModelhouseInteraction::PlayerLookAtObject(const SceneObject& target) const {
    const Ref<ModelhousePlayerController> controller = tourScene->GetPlayerController();
    const Ref<ModelhousePlayer> avatar = controller ? controller->Avatar() : nullptr;
    if (!avatar)
        return;
    // When no facing can be worked out, the avatar keeps the rotation it has.
    if (const std::optional<Quat> facing = YawToward(avatar->GetPosition(), target.Position()))
        avatar->SetRotation(*facing);
}

// Covers all colliders on the object, the trigger volume included, so during an interaction no
// touch ray can land on the beacon.
void ModelhouseInteraction::SetColliderEnabled(bool enabled) {
    for (const Ref<Collider>& collider : Object().GetComponents<Collider>())
        collider->SetEnabled(enabled);
}

}  // namespace plinth::modelhouse
