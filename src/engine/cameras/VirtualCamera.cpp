/*
 * Places a virtual camera by what it follows and looks at, and hands the result to the brains as a
 * pose. Enabling a camera or setting its priority draws a new number from a counter shared by all,
 * which settles ties.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/cameras/CameraBrain.h"

namespace plinth::inline engine {

void FollowBody::Describe(Fields& fields) {
    fields("distance", distance);
    fields("offset", offset);
}

void AimComposer::Describe(Fields& fields) {
    fields("offset", offset);
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("channel", channel);
    fields("follow", follow);
    fields("lookAt", lookAt);
    fields("body", body);
    fields("aim", aim);
    fields("fieldOfView", fieldOfView);
}

void VirtualCamera::SetPriority(int value) {
    priority = value;
    raised = Service<CameraBrains>().NextRaise();
}

CameraPose VirtualCamera::Pose() const {
    return {Object().Position(), Object().Rotation(), fieldOfView};
}

void VirtualCamera::OnEnable() {
    auto& brains = Service<CameraBrains>();
    raised = brains.NextRaise();
    brains.cameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* brains = FindService<CameraBrains>())
        brains->cameras.Remove(*this);
}

void VirtualCamera::Track() {
    SceneObject& self = Object();
    if (body && follow) {
        const Vec3 target = follow->Position() + follow->Rotation() * body->offset;
        // Uses the rotation from before this call's aim. With the target at the origin, forward
        // (0, 0, 1) and distance 10, the camera goes to (0, 0, -10).
        self.SetPosition(target - self.Forward() * body->distance);
    }
    if (aim && lookAt) {
        // Must come after the body has moved the camera, since the direction is taken from its new
        // position.
        const Vec3 toTarget = lookAt->Position() + lookAt->Rotation() * aim->offset - self.Position();
        // A zero vector gives no direction, so the rotation stays.
        if (toTarget != Vec3(0))
            self.SetRotation(LookRotation(toTarget));
    }
}

}  // namespace plinth::inline engine
