#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/SphericalCoordinates.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/unopened/ModelhouseFixedCameraZone.h"

namespace plinth::inline engine {
class Camera;
}

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::modelhouse {

class ModelhousePlayer;
class ModelhousePlayerController;

/// The walk-through's earlier camera: it orbits the avatar, turns behind it when it stops or walks, keeps out of
/// walls, and applies the camera rules of the scene, first person included. Its host calls `Begin`, `SetPlayer` and
/// `Do` each frame; the tour drives its camera rig instead.
class ModelhouseOldCameraController : public Component {
public:
    static constexpr float CAMERA_COLLISION_OFFSET = 0.3f;

    void Construct(IInputManager& input) { inputManager = &input; }
    void Describe(Fields& fields) override;

    void Begin();
    void End();
    void Release() {}
    void SetPlayer(const Ref<ModelhousePlayerController>& playerController, const Ref<ModelhousePlayer>& player);
    void Do();

    /// A rule of the same group as the current one is ignored; the last rule entered holds.
    void AddCameraControlEvent(const Ref<ICameraControlEvent>& controlEvent);
    void RemoveCameraControlEvent(const Ref<ICameraControlEvent>& controlEvent);

    void SetPolar(float polar);
    void SetElevation(float elevation);
    void AddPolar(float value);
    void AddElevation(float value);
    void ToTargetPolar(Vec3 target);
    void AdjustPositionOnMoving();
    void AdjustPositionOnIdle(bool immediately);
    void UpdateFixedCameraLookAt(Vec3 lookAt);
    void RotateCamera(Vec2 deltaPosition);
    void Reset();
    void SetPosition(Vec3 pos);
    void SetRotation(Quat rot);

    /// Where the camera stands this frame: on its orbit, or short of a wall.
    Vec3 UpdateLookPosition();
    /// Where the camera would stand, short of a wall, on the line from the pivot through where it stands now.
    Vec3 UpdateFollowPlayer() const;
    const CameraControlProp* CurrentControlProp() const;
    bool UseFirstPersonMode() const;
    bool GetIsChangingMode() const { return IsChangingMode; }
    const SphericalCoordinates& Coordinates() const { return Sc; }
    float GetTargetPolar() const { return TargetPolar; }
    Vec3 PlayerPos() const;

    float CameraDistance = 2.5f;
    float IdlePlayerCameraDelayTime = 1, IdlePlayerCameraAdjustTime = 0.5f;
    float StartElevation = 0;
    float HorizontalScrollSpeedRate = 1, VerticalScrollSpeedRate = 1;
    float DownAngleLimit = 10, UpAngleLimit = 90, HorizontalAngleDegreeRange = 360;
    float VerticalOffset = 2;

private:
    bool IsBlockRotation() const;
    Vec3 Pivot() const;
    float CameraRotationSpeed() const;
    /// Where the camera may stand along `direction` from the pivot: its orbit, or short of the first wall within its
    /// distance.
    Vec3 KeptFromWalls(Vec3 direction) const;
    void StartTurn(Vec2 forward);
    void LookFromOrbit(Vec3 pivot);
    void PushProperties();
    void PopProperties();
    void OnTouchDrag(const Touch& touch);
    void OnChangePlayerState(ModelhousePlayerState pre, ModelhousePlayerState next);
    void OnTutorialEvent(const std::string& message);

    Ref<ModelhousePlayer> Player;
    Ref<ModelhousePlayerController> PlayerController;
    SphericalCoordinates Sc;
    float StartPolar = 0, TargetPolar = 0;
    double AdjustPositionOnMovingStartTime = 0, AdjustPositionOnIdleStartTime = 0, PlayerIdleStartTime = 0;
    float ChangeElapsedTime = 0;
    std::vector<Ref<ICameraControlEvent>> CameraControlEvents;
    float LastFov = 60;
    bool IsChangingMode = false;
    Ref<Camera> MainCamera;
    bool IsPlayerIdle = true;
    IInputManager* inputManager = nullptr;
};

}  // namespace plinth::modelhouse
