/*
 * Copies placement from a target, or turns towards the main camera, at different moments: in
 * `Update`, in `LateUpdate`, or when the object's own camera is about to draw. Without a target or
 * a main camera the object stays as it is.
 */
#include "ui/widgets/Followers.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace plinth::inline ui {

void FollowTargetObjectUI::SetTarget(const Ref<Camera>& through, const Ref<SceneObject>& followed) {
    camera = through;
    target = followed;
}

// The depth of the screen point is dropped, and its pixels serve as the position on the canvas.
void FollowTargetObjectUI::LateUpdate() {
    if (camera && target)
        Object().SetPosition({Vec2(camera->WorldToScreen(target->Position())), 0});
}

void FollowTransform::Describe(Fields& fields) {
    fields("FollowX", FollowX);
    fields("FollowY", FollowY);
    fields("FollowZ", FollowZ);
    fields("Target", Target);
}

void FollowTransform::Update() {
    if (!Target)
        return;

    // An axis that is switched off keeps its own value: with only `FollowY`, (1, 2, 3) following
    // (7, 8, 9) goes to (1, 8, 3).
    const Vec3 own = Object().Position(), other = Target->Position();
    Object().SetPosition({FollowX ? other.x : own.x, FollowY ? other.y : own.y, FollowZ ? other.z : own.z});
}

void LookAtCamera::Describe(Fields& fields) {
    fields("RotateOffset", RotateOffset);
}

void LookAtCamera::Update() {
    if (const Ref<Camera> camera = Camera::Main()) {
        Object().LookAt(camera->Object().Position());
        // `LookAt` sets the rotation afresh each frame, so the offset does not add up.
        Object().Rotate(RotateOffset);
    }
}

void TrackTransform::Describe(Fields& fields) {
    fields("Target", Target);
}

void TrackTransform::OnEnable() {
    Object().Require<Camera>().beforeDrawing.Add(this, &TrackTransform::Track);
}

void TrackTransform::OnDisable() {
    // Unlike `OnEnable`, this accepts that the camera may be gone.
    if (Camera* camera = Object().TryGet<Camera>())
        camera->beforeDrawing.RemoveAll(this);
}

void TrackTransform::Track() {
    if (!Target)
        return;

    Object().SetPosition(Target->Position());
    Object().SetRotation(Target->Rotation());
    // This scale is the target's local one, so that of the target's parents is not carried over.
    Object().SetLocalScale(Target->LocalScale());
}

}  // namespace plinth::inline ui
