/*
 * Drives the avatar through three states: idle, walking by itself to a destination, and walking
 * under the joystick. The Move overloads and Stop change the state and tell the event helper,
 * while Do notices arrival or pushes the avatar ahead. Walking cancels the hint of the way onward,
 * and stopping starts its countdown again. Begin must come before a Move to a destination, since
 * it finds the agent.
 */
#include "modelhouse/walkthrough/ModelhousePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/media/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/system/Time.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/walkthrough/ModelhouseMoveToPath.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "ui/core/AnimationEventCallback.h"

namespace plinth::modelhouse {

void ModelhousePlayer::Construct(ModelhousePlayerController& owner, const Ref<ModelhouseMoveToPath>& path) {
    controller = owner;
    moveToPath = path;
}

void ModelhousePlayer::Begin() {
    TargetPosition = Object().Position();
    IdleDirection = Object().Forward();
    Agent = Object().GetOrAddComponent<NavMeshAgent>();
    // The controller leaves the agent off while setting it up; from here on it can walk.
    Agent->SetEnabled(true);
    Animator = Object().GetComponentInChildren<engine::Animator>();
    if (Animator) {
        Animator->Play("Idle");
        Animator->Object().GetOrAddComponent<AnimationEventCallback>().OnAnimationEventCallback.Add(
            this, &ModelhousePlayer::OnAnimationEvent);
    }
    if (const Ref<SceneObject> shadow = Object().FindChild("shadowplane"))
        shadow->SetActive(true);
    AudioSource = Object().AddComponent<engine::AudioSource>();
    canMove = true;
    StartShowPath(FirstPathDelay);
}

void ModelhousePlayer::End() {
    // The marks hang under the path's own object, not under the avatar, so they would outlive it.
    HidePath();
}

void ModelhousePlayer::Do() {
    if (!canMove || !Agent || !Agent->IsActiveAndEnabled())
        return;
    // A destination off the mesh, or out of reach, is never come within the distance: the path's end is arrival too.
    if (State == ModelhousePlayerState::AutoMoving &&
        (Distance(Object().Position(), TargetPosition) < ArrivalDistance || Agent->HasArrived())) {
        // Stop comes first, so that listeners to the arrival find the avatar idle already.
        Stop();
        ModelhouseEventHelper::CompletePlayerAutoMoving();
    }
    if (State == ModelhousePlayerState::Moving) {
        // The joystick has cut in while the agent was free to follow its path: halt it and report
        // the automatic walk as over. The flag then stays set until the next destination, so this
        // is not repeated in each frame.
        if (!Agent->isStopped) {
            Agent->isStopped = true;
            ModelhouseEventHelper::CompletePlayerAutoMoving();
        }
        Agent->Move(Object().Forward() * (Speed * PadWalkingSpeed * Time::Delta()));
    }
}

void ModelhousePlayer::Move(Vec3 destination) {
    TargetPosition = destination;
    Agent->SetDestination(destination);
    Agent->isStopped = false;
    Speed = 1;
    if (Animator)
        Animator->SetFloat("Speed", Speed);
    SetStateAndTell(ModelhousePlayerState::AutoMoving);
    HidePath();
}

void ModelhousePlayer::Move(float speed) {
    Speed = speed;
    if (State != ModelhousePlayerState::Moving)
        SetStateAndTell(ModelhousePlayerState::Moving);
    if (Animator)
        Animator->SetFloat("Speed", Speed);
    HidePath();
}

// Calling this while idle tells of no change, but it still starts the countdown anew, so repeated
// calls put the hint off.
void ModelhousePlayer::Stop() {
    if (Agent)
        Agent->isStopped = true;
    Speed = 0;
    if (State != ModelhousePlayerState::Idle) {
        if (Animator)
            Animator->SetFloat("Speed", 0);
        SetStateAndTell(ModelhousePlayerState::Idle);
    }
    if (canMove)
        StartShowPath(PathDelay);
}

void ModelhousePlayer::SetStateAndTell(ModelhousePlayerState next) {
    // The state changes before the event goes out, so a listener that asks the avatar gets the new
    // one.
    const ModelhousePlayerState previous = std::exchange(State, next);
    ModelhouseEventHelper::ChangePlayerState(previous, next);
}

void ModelhousePlayer::SetPosition(Vec3 position) {
    Object().SetPosition(position);
    if (Agent && Agent->IsActiveAndEnabled())
        Agent->Warp(position);
}

void ModelhousePlayer::SetRotation(Quat rotation) {
    Object().SetRotation(rotation);
}

void ModelhousePlayer::StartShowPath(float delay) {
    // Keeps one countdown at a time; an older one would show the hint too early.
    showPathRoutine.Stop();
    showPathRoutine = StartRoutine(ShowPathDelay(delay));
}

void ModelhousePlayer::HidePath() {
    showPathRoutine.Stop();
    if (moveToPath)
        moveToPath->HidePath();
}

Task<> ModelhousePlayer::ShowPathDelay(float delay) {
    for (float elapsed = 0; elapsed < delay; elapsed += Time::Delta()) {
        // A lock seen here ends the countdown for good: UnlockMove does not resume it, but the
        // next Stop while unlocked starts another.
        if (!canMove)
            co_return;
        co_await NextFrame();
    }
    if (moveToPath)
        moveToPath->ShowPath();
}

void ModelhousePlayer::OnAnimationEvent(const std::string& name) {
    if (name != "walksound" && name != "runsound")
        return;
    AudioSource->Stop();
    AudioSource->clip = !controller ? nullptr : name == "walksound" ? controller->WalkSound() : controller->RunSound();
    AudioSource->Play();
}

void ModelhousePlayer::SetModelVisibility(bool visible) {
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->SetEnabled(visible);
}

}  // namespace plinth::modelhouse
