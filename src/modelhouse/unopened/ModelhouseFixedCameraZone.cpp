/*
 * Turns an angle set on a scene volume into a camera rule with a fixed look, and raises an event
 * with the zone itself when something enters or leaves. The zone moves no camera: a listener reads
 * the rule from the zone it is handed. The `Describe` functions name the fields of the rule and
 * its nested parts.
 */
#include "modelhouse/unopened/ModelhouseFixedCameraZone.h"

#include "engine/assets/Fields.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"

namespace plinth::modelhouse {

namespace {

/// A fixed look turns the camera at twice the usual pace.
constexpr float FixedRotationSpeed = 2;

}  // namespace

void FirstPersonModeProp::Describe(Fields& fields) {
    fields("ForcePosition", ForcePosition);
    fields("TargetLookAt", TargetLookAt);
    fields("CameraFov", CameraFov);
    fields("VerticalLimitAngle", VerticalLimitAngle);
    fields("HorizontalLimitAngle", HorizontalLimitAngle);
}

void CameraControlProp::Describe(Fields& fields) {
    fields("IsBlockRotation", IsBlockRotation);
    fields("IsBlockPlayerInput", IsBlockPlayerInput);
    fields("FixedLookAt", FixedLookAt);
    fields("CameraRotationSpeed", CameraRotationSpeed);
    fields("ChangeModeSpeed", ChangeModeSpeed);
    fields("UseFirstPersonMode", UseFirstPersonMode);
    fields("FirstPersonModeProps", FirstPersonModeProps);
}

void ModelhouseFixedCameraZone::Describe(Fields& fields) {
    fields("LookAtAngle", LookAtAngle);
    fields("CameraControlProp", CameraControlProp);
}

// Overwrites these three values of the rule, whatever they held. An angle of 0 looks along +z and
// 90 along +x; the vector has length 1, so `UseFixedLookAt` holds for every angle.
void ModelhouseFixedCameraZone::OnCreate() {
    CameraControlProp.IsBlockRotation = true;
    const float angle = LookAtAngle * Deg2Rad;
    CameraControlProp.FixedLookAt = {std::sin(angle), 0, std::cos(angle)};
    CameraControlProp.CameraRotationSpeed = FixedRotationSpeed;
}

// The collider is not examined, so whatever sets off the trigger counts.
void ModelhouseFixedCameraZone::OnTriggerEnter(Collider&) {
    entered.Raise(*this);
}

void ModelhouseFixedCameraZone::OnTriggerExit(Collider&) {
    exited.Raise(*this);
}

}  // namespace plinth::modelhouse
