#pragma once

#include "engine/input/Input.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::modelhouse {

class ModelhouseMoveToPath;
class ModelhousePlayer;

/// Turns the chosen character into the visitor's avatar, a copy under this object on the characters' layer, and
/// passes it the joystick and the walks that the tour asks for.
class ModelhousePlayerController : public Component {
public:
    void Construct(IInputManager& input) { inputManager = &input; }
    void Describe(Fields& fields) override;

    /// Beyond this length of the joystick's vector the avatar walks; below it, it only turns.
    static constexpr float PadWalkThreshold = 30;
    /// The length at which it walks at full speed.
    static constexpr float PadFullSpeed = 225;
    /// The slowest walk, as a share of full speed.
    static constexpr float PadSlowestSpeed = 0.05f;
    /// What the avatar's agent is made for.
    static constexpr float AgentRadius = 0.5f, AgentAngularSpeed = 500;

    void Begin();
    void Do();
    void LastDo() {}
    /// Removes the avatar, if there is one.
    void End();

    /// Copies the template as "Player" and makes the copy the avatar.
    ModelhousePlayer& SetPlayer(SceneObject& characterTemplate);
    /// Empty before the tour and after `End`.
    Ref<SceneObject> GetPlayer() const;
    Ref<ModelhousePlayer> Avatar() const { return Player; }
    /// The name of the template the avatar was copied from.
    const std::string& ModelTemplateName() const { return TemplateName; }

    /// Turns the avatar to the vector's horizontal part, and walks it when the vector is long enough.
    void MoveByPad(Vec3 velocity);
    void AutoMove(Vec3 destination, bool showMovePosition = false);
    void Stop();

    void SetPlayerPosition(Vec3 position);
    void SetPlayerRotation(Quat rotation);
    void SetPlayerIdleDrection(Vec3 direction);

    const AudioClipPtr& WalkSound() const { return walkAudioClip; }
    const AudioClipPtr& RunSound() const { return runAudioClip; }
    /// Of the character choice, as a character comes to the middle.
    const AudioClipPtr& SelectSound() const { return selectAudioClip; }

    /// Metres a second of automatic walks.
    float PlayerAutoMovingSpeed = 1.5f;
    /// The joystick does not steer while a camera rule holds it back.
    bool BlockInput = false;

private:
    void OnTouchDown(const Touch& touch);
    // The input manager only tells of drags while someone listens to held touches; the joystick needs them.
    void OnTouch(const Touch& touch);

    std::map<int, Touch> Touches;
    Ref<ModelhousePlayer> Player;
    std::string TemplateName;
    IInputManager* inputManager = nullptr;
    AudioClipPtr walkAudioClip, runAudioClip, selectAudioClip;
    Ref<SceneObject> pathFXObejct;
    Ref<ModelhouseMoveToPath> moveToPath;
    bool begun = false;
};

/// The share of full speed at which a joystick vector of `length` walks, or none when it only turns.
std::optional<float> PadSpeed(float length);

}  // namespace plinth::modelhouse
