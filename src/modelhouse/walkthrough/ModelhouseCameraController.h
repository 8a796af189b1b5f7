#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelHouseCameraChangeTrigger;

/// The tour's camera: its brain shows the virtual camera of highest priority, which is the one following the avatar
/// unless a beacon or a camera-change volume has raised its own. It sits beside the camera, the brain and a
/// `CameraBlendEventHelper`, and tells the hub when a blend has ended.
class ModelhouseCameraController : public Component {
public:
    void Describe(Fields& fields) override;

    /// How far the following camera stays from the avatar, and above what point of it it frames.
    static constexpr float FollowDistance = 18;
    static constexpr Vec3 FollowOffset{0, 1, 0};
    /// Of a view being blended to, or of the following camera coming back.
    static constexpr int RaisedPriority = 10;
    /// Of the view being left.
    static constexpr int LoweredPriority = 0;

    void Begin();

    Ref<Camera> GetCamera() const;
    bool IsBlending() const;
    void SetCameraBlendDuration(float seconds);
    void SetActivedCameraPriority(int priority);

    /// A beacon shows its own view.
    void StartBlendToTargetCamera(VirtualCamera& target);
    /// Back to the following camera, lowering the view that was raised instead.
    void BackToMainCamera();

    /// The following camera follows the avatar.
    void SetPlayer(SceneObject& player);
    /// With no target the following camera goes back to where it stood before it first followed anything.
    void SetCameraFollowTarget(const Ref<SceneObject>& target, Vec3 offset);
    /// With no target it takes back the rotation it had before it first looked at anything.
    void SetCameraLookatTarget(const Ref<SceneObject>& target, Vec3 offset);

    void EnterChangeCameraEventTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger);
    void ExitChangeCameraEventTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger);

    /// The following camera of the tour; scene data.
    Ref<VirtualCamera> mainCamera;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnCameraBlendComplete(const Ref<VirtualCamera>& to, const Ref<VirtualCamera>& from);

    Ref<SceneObject> _player;
    Ref<CameraBrain> cameraBrain;
    /// The view raised by the last `StartBlendToTargetCamera`.
    Ref<VirtualCamera> raisedCamera;
    std::optional<Vec3> backupMainCameraPosition;
    std::optional<Quat> backupMainCameraRotation;
    bool begun = false;
};

}  // namespace plinth::modelhouse
