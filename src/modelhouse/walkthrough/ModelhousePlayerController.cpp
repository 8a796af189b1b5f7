/*
 * Owns the avatar from SetPlayer until End and hands it what the joystick and the tour ask for;
 * without an avatar those calls do nothing. Begin fills in default sounds, listens for touches and
 * readies the path hint. It must run before SetPlayer, which gives the avatar whatever path object
 * is there at that moment. End stops the listening and removes the avatar, after which Begin can
 * run again.
 */
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "framework/input/IInputManager.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/walkthrough/ModelhouseMoveToPath.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* DefaultWalkSound = "sounds/walk.wav";
constexpr const char* DefaultRunSound = "sounds/run.wav";
constexpr const char* DefaultSelectSound = "sounds/select.wav";

}  // namespace

// A length of 30 or less gives none, 112.5 gives 0.05 + 0.95 * 0.5 = 0.525, and 225 or more gives
// 1. The scale starts at zero, not at the threshold, so a length just over 30 already walks at
// about 0.18.
std::optional<float> PadSpeed(float length) {
    using C = ModelhousePlayerController;
    if (!(length > C::PadWalkThreshold))
        return std::nullopt;
    return std::lerp(C::PadSlowestSpeed, 1.f, std::clamp(length / C::PadFullSpeed, 0.f, 1.f));
}

void ModelhousePlayerController::Describe(Fields& fields) {
    fields("walkAudioClip", walkAudioClip);
    fields("runAudioClip", runAudioClip);
    fields("selectAudioClip", selectAudioClip);
    fields("PlayerAutoMovingSpeed", PlayerAutoMovingSpeed);
    fields("pathFXObejct", pathFXObejct);
    fields("moveToPath", moveToPath);
}

void ModelhousePlayerController::Begin() {
    if (std::exchange(begun, true))
        return;
    // A bundle carries no sounds of its own: the footsteps and the choice's click come with the viewer unless the scene
    // names others.
    if (!walkAudioClip)
        walkAudioClip = BuiltInAssets().Load<AudioClip>(DefaultWalkSound);
    if (!runAudioClip)
        runAudioClip = BuiltInAssets().Load<AudioClip>(DefaultRunSound);
    if (!selectAudioClip)
        selectAudioClip = BuiltInAssets().Load<AudioClip>(DefaultSelectSound);
    if (inputManager) {
        inputManager->AddTouchDown(this, &ModelhousePlayerController::OnTouchDown);
        inputManager->AddTouch(this, &ModelhousePlayerController::OnTouch);
    }
    // A controller that was never handed its services shows no way onward.
    if (!inputManager) {
    } else if (!moveToPath && pathFXObejct) {
        ModelhouseMoveToPath& path =
            SceneObject::Create("MoveToPathObject", Object()).AddComponent<ModelhouseMoveToPath>();
        path.Construct(*this);
        path.draggableTemplate = pathFXObejct;
        // Kept past End, so a later Begin takes the branch below and reuses this object instead of
        // making another.
        moveToPath = path;
    } else if (moveToPath) {
        moveToPath->Construct(*this);
    }
}

void ModelhousePlayerController::OnTouchDown(const Touch& touch) {
    Touches.insert_or_assign(touch.fingerId, touch);
}

void ModelhousePlayerController::OnTouch(const Touch& touch) {
    Touches.insert_or_assign(touch.fingerId, touch);
}

void ModelhousePlayerController::Do() {
    if (Player)
        Player->Do();
}

void ModelhousePlayerController::End() {
    if (inputManager) {
        inputManager->RemoveTouchDown(this, &ModelhousePlayerController::OnTouchDown);
        inputManager->RemoveTouch(this, &ModelhousePlayerController::OnTouch);
    }
    if (Player) {
        // Called while the avatar's object is still there, so that it can take down its path hint
        // first.
        Player->End();
        Destroy(Player->Object());
    }
    Player = nullptr;
    begun = false;
}

ModelhousePlayer& ModelhousePlayerController::SetPlayer(SceneObject& characterTemplate) {
    TemplateName = characterTemplate.Name();
    SceneObject& copy = Instantiate(characterTemplate, Object());
    copy.SetName("Player");
    copy.GetOrAddComponent<Rigidbody>();

    NavMeshAgent& agent = copy.GetOrAddComponent<NavMeshAgent>();
    // Off until ModelhousePlayer::Begin, so that the settings below are in place before the agent
    // runs.
    agent.SetEnabled(false);
    // Read once here: a later change of PlayerAutoMovingSpeed does not reach this avatar.
    agent.speed = PlayerAutoMovingSpeed;
    agent.radius = AgentRadius;
    agent.angularSpeed = AgentAngularSpeed;
    agent.baseOffset = 0;

    // A guide's trigger answers to this layer alone, so without it no guide would speak to the
    // avatar.
    copy.SetLayerRecursively(LayerIndex(ModelHouseLayer::ModelhouseCharacter));
    // With a height of 2 and no base offset the centre lies at 1, which puts the foot of the
    // capsule at the object's origin.
    copy.AddComponent<CapsuleCollider>().Construct(
        {.center = {0, agent.height * 0.5f - agent.baseOffset, 0}, .radius = agent.radius, .height = agent.height});

    ModelhousePlayer& player = copy.AddComponent<ModelhousePlayer>();
    player.Construct(*this, moveToPath);
    Player = player;
    player.Begin();
    return player;
}

Ref<SceneObject> ModelhousePlayerController::GetPlayer() const {
    return Player ? Ref<SceneObject>(Player->Object()) : nullptr;
}

// BlockInput is checked here but not in AutoMove or Stop, so the tour can still walk the avatar
// while the joystick is held back.
void ModelhousePlayerController::MoveByPad(Vec3 velocity) {
    if (!Player || !Player->IsAbleToMove() || BlockInput)
        return;
    // A vector with no horizontal part has no direction to normalize, so the avatar keeps its
    // facing.
    if (const Vec3 facing{velocity.x, 0, velocity.z}; SqrLength(facing) > 0) {
        Player->Object().SetForward(Normalized(facing));
        Player->SetIdleDirection(Player->Object().Forward());
    }
    // A vector too short to walk, say of length 20, stops the avatar, which also ends an automatic
    // walk under way.
    if (const std::optional<float> speed = PadSpeed(Length(velocity)))
        Player->Move(*speed);
    else
        Player->Stop();
}

void ModelhousePlayerController::AutoMove(Vec3 destination, bool) {
    if (Player)
        Player->Move(destination);
}

void ModelhousePlayerController::Stop() {
    if (Player)
        Player->Stop();
}

void ModelhousePlayerController::SetPlayerPosition(Vec3 position) {
    if (Player)
        Player->SetPosition(position);
}

void ModelhousePlayerController::SetPlayerRotation(Quat rotation) {
    if (Player)
        Player->SetRotation(rotation);
}

void ModelhousePlayerController::SetPlayerIdleDrection(Vec3 direction) {
    if (Player)
        Player->SetIdleDirection(direction);
}

}  // namespace plinth::modelhouse
