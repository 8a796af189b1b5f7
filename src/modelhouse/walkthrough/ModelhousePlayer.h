#pragma once

#include "engine/scene/SceneObject.h"
#include "modelhouse/core/ModelhouseTypes.h"

namespace plinth::inline engine {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseMoveToPath;
class ModelhousePlayerController;

/// The visitor's avatar: it walks to a destination along the navigation mesh, or straight ahead under the joystick,
/// always kept on the mesh by its agent; it steps to its animations' footstep events, and shows the way onward once it
/// has stood still for a while.
class ModelhousePlayer : public Component {
public:
    /// `owner` made the avatar and gives its footstep sounds.
    void Construct(ModelhousePlayerController& owner, const Ref<ModelhouseMoveToPath>& path);

    /// Nearer than this to its destination, an automatic walk has arrived.
    static constexpr float ArrivalDistance = 0.02f;
    /// Metres a second of joystick walking at full speed.
    static constexpr float PadWalkingSpeed = 2;
    /// Seconds of standing before the way onward shows: after the avatar first stands, and after each stop.
    static constexpr float FirstPathDelay = 6, PathDelay = 3;

    void Begin();
    void End();
    void Do();

    /// Walks along the navigation mesh to `destination`, as near as it can get.
    void Move(Vec3 destination);
    /// Walks ahead at `speed`, a share of full speed.
    void Move(float speed);
    void Stop();

    void LockMove() { canMove = false; }
    void UnlockMove() { canMove = true; }
    bool IsAbleToMove() const { return canMove; }
    /// Shows or hides the character's model, as a camera inside it would see nothing else.
    void SetModelVisibility(bool visible);
    bool IsIdle() const { return State == ModelhousePlayerState::Idle; }
    bool IsAutoMoving() const { return State == ModelhousePlayerState::AutoMoving; }
    bool IsControlMoving() const { return State == ModelhousePlayerState::Moving; }
    ModelhousePlayerState GetState() const { return State; }
    float GetSpeed() const { return Speed; }

    /// Puts the avatar there at once, on the mesh when there is one.
    void SetPosition(Vec3 position);
    Vec3 GetPosition() const { return Object().Position(); }
    void SetRotation(Quat rotation);
    void SetIdleDirection(Vec3 direction) { IdleDirection = direction; }

    /// Shows the way onward after `delay` seconds, unless the avatar walks or is held meanwhile.
    void StartShowPath(float delay);
    void HidePath();

    Ref<NavMeshAgent> agent() const { return Agent; }

private:
    void SetStateAndTell(ModelhousePlayerState next);
    Task<> ShowPathDelay(float delay);
    void OnAnimationEvent(const std::string& name);

    Vec3 TargetPosition, IdleDirection;
    Ref<NavMeshAgent> Agent;
    Ref<Animator> Animator;
    ModelhousePlayerState State = ModelhousePlayerState::Idle;
    float Speed = 0;
    Ref<AudioSource> AudioSource;
    bool canMove = true;
    Ref<ModelhouseMoveToPath> moveToPath;
    Ref<ModelhousePlayerController> controller;
    TaskHandle showPathRoutine;
};

}  // namespace plinth::modelhouse
