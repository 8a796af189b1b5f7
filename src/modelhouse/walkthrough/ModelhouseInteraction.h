#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <functional>

namespace plinth::inline engine {
class Collider;
class VirtualCamera;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::modelhouse {

class ISpeechBubbleFinder;
class ITourCovering;
class ModelhouseAudioController;
class ModelhouseCameraController;
class TourScene;

/// How a beacon begins: at a tap once the avatar stands at it, or as soon as the avatar stops inside its volume.
enum class ActivationType { Touch, TriggerEnter };
constexpr auto EnumNames(ActivationType) {
    return std::array{"Touch", "TriggerEnter"};
}

/// An exhibit of the tour. Its trigger volume notices the avatar coming near, and its bubble unfolds; a tap on it or
/// its bubble walks the avatar to the stop point, and once the avatar stands there the interaction holds the avatar,
/// rests the tour's camera brain, shows the exhibit through the beacon's own camera and opens its screen through the
/// `ModelhouseUIPopup` on its object, until the screen ends it.
class ModelhouseInteraction : public Component {
public:
    void Construct(IInputManager& input, const TourScene& scene, ITourCovering& tour,
                   const ISpeechBubbleFinder& bubbles, ModelhouseAudioController& audio,
                   const Ref<ModelhouseCameraController>& rig);
    void Describe(Fields& fields) override;

    /// Listens to touches, until `UnregisterEvent`.
    void RegisterEvent();
    void UnregisterEvent();

    /// A tap on the beacon's bubble.
    void OnUIClick();
    /// Holds the avatar and opens the exhibit; a `Touch` beacon only once the avatar stands at it.
    void StartInteraction();
    /// Lets the avatar go and brings the following camera back.
    void EndInteraction();

    /// Where the bubble floats: a child of the beacon's object.
    const Ref<SceneObject>& BeaconTransform() const { return beaconPoint; }
    bool IsInteracting() const { return interacting; }
    /// The avatar has stopped inside the volume.
    bool PlayerOnStay() const { return playerOnStay; }

    Ref<SceneObject> beaconPoint;
    /// Shown while the interaction lasts; none keeps the following camera.
    Ref<VirtualCamera> virtualCamera;
    ActivationType activationType = ActivationType::Touch;
    /// Where the avatar walks to, and the way it then faces.
    Ref<SceneObject> playerStopPosition;

private:
    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    /// Whether the touch lands on this beacon: found once a touch for all beacons.
    bool IsHit(const Touch& touch) const;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task<> CheckPlayerStopInCollider();
    void StopWaiting();
    void MoveToStopPosition();
    void SetColliderEnabled(bool enabled);
    /// Turns the avatar about the upright to face `target`.
    void PlayerLookAtObject(const SceneObject& target) const;

    bool isTouchDown = false;
    bool playerOnStay = false;
    bool interacting = false;
    IInputManager* inputManager = nullptr;
    const TourScene* tourScene = nullptr;
    ITourCovering* tourCovering = nullptr;
    const ISpeechBubbleFinder* speechBubbles = nullptr;
    ModelhouseAudioController* audioController = nullptr;
    Ref<ModelhouseCameraController> cameraController;
    TaskHandle checkPlayerStopInCollider;
};

}  // namespace plinth::modelhouse
