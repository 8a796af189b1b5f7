#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace plinth::modelhouse {

/// The fixed place and the limited look-around of a first-person camera rule.
struct FirstPersonModeProp {
    void Describe(Fields& fields);

    Vec3 ForcePosition{}, TargetLookAt{};
    float CameraFov = 60;
    /// Degrees either way from looking at `TargetLookAt`.
    float VerticalLimitAngle = 20, HorizontalLimitAngle = 80;
};

/// How a camera rule changes the orbit camera while it holds.
struct CameraControlProp {
    void Describe(Fields& fields);

    bool UseFixedLookAt() const { return FixedLookAt != Vec3(0); }

    bool IsBlockRotation = false, IsBlockPlayerInput = false;
    /// The way the camera turns to look; none when zero.
    Vec3 FixedLookAt{};
    float CameraRotationSpeed = 1, ChangeModeSpeed = 1;
    bool UseFirstPersonMode = false;
    FirstPersonModeProp FirstPersonModeProps;
};

/// A camera rule of the scene. Rules under one parent are one group.
class ICameraControlEvent {
public:
    virtual ~ICameraControlEvent() = default;
    virtual const CameraControlProp& GetCameraControlProp() const = 0;
    virtual Ref<SceneObject> GetParent() const = 0;
    bool IsGroup(const ICameraControlEvent& other) const { return GetParent() == other.GetParent(); }
};

/// A volume within which the orbit camera keeps looking one way and does not turn. It tells whoever drives the orbit
/// camera when the avatar comes in and goes out; the walk-through's own camera pays it no heed.
class ModelhouseFixedCameraZone : public Component, public ICameraControlEvent {
public:
    void Describe(Fields& fields) override;

    const modelhouse::CameraControlProp& GetCameraControlProp() const override { return CameraControlProp; }
    Ref<SceneObject> GetParent() const override { return Object().Parent(); }

    /// Degrees about the vertical from north.
    float LookAtAngle = 0;
    modelhouse::CameraControlProp CameraControlProp;
    Event<ModelhouseFixedCameraZone&> entered, exited;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace plinth::modelhouse
