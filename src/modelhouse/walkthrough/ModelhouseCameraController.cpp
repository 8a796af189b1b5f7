/*
 * Chooses the view of the tour by moving priorities between virtual cameras, and leaves the
 * showing and blending to the brain on the same object. Beacons raise and lower views through
 * StartBlendToTargetCamera and BackToMainCamera, while camera-change volumes do it through hub
 * events, heard once Begin has run. The following camera is also given its follow and look-at
 * targets here, and its earlier pose is kept so that it can be put back.
 */
#include "modelhouse/walkthrough/ModelhouseCameraController.h"

#include "engine/assets/Fields.h"
#include "engine/cameras/CameraBlendEventHelper.h"
#include "engine/render/Camera.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "modelhouse/walkthrough/TourEvents.h"

namespace plinth::modelhouse {

void ModelhouseCameraController::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
}

void ModelhouseCameraController::OnCreate() {
    cameraBrain = Object().GetComponent<CameraBrain>();
}

void ModelhouseCameraController::Begin() {
    // A second call would add the same listeners again, and each event would be handled twice.
    if (begun)
        return;
    begun = true;
    TourEvents& hub = TourEvents::Events();
    hub.OnEnterChangeCameraEventTrigger.Add(this, &ModelhouseCameraController::EnterChangeCameraEventTrigger);
    hub.OnExitChangeCameraEventTrigger.Add(this, &ModelhouseCameraController::ExitChangeCameraEventTrigger);
    if (const Ref<CameraBlendEventHelper> watcher = Object().GetComponent<CameraBlendEventHelper>())
        watcher->onCameraBlendCompleteEvent.Add(this, &ModelhouseCameraController::OnCameraBlendComplete);
}

// The hub outlives the scene: a later run of the mode must find none of these listeners.
void ModelhouseCameraController::OnDestroy() {
    TourEvents& hub = TourEvents::Events();
    hub.OnEnterChangeCameraEventTrigger.RemoveAll(this);
    hub.OnExitChangeCameraEventTrigger.RemoveAll(this);
}

Ref<Camera> ModelhouseCameraController::GetCamera() const {
    return Object().GetComponent<Camera>();
}

bool ModelhouseCameraController::IsBlending() const {
    return cameraBrain && cameraBrain->IsBlending();
}

// Sets the brain's default blend time, so it holds for later blends of the tour and not just for
// the next one.
void ModelhouseCameraController::SetCameraBlendDuration(float seconds) {
    if (cameraBrain)
        cameraBrain->SetDefaultBlend(seconds);
}

void ModelhouseCameraController::SetActivedCameraPriority(int priority) {
    if (cameraBrain && cameraBrain->ActiveVirtualCamera())
        cameraBrain->ActiveVirtualCamera()->SetPriority(priority);
}

void ModelhouseCameraController::StartBlendToTargetCamera(VirtualCamera& target) {
    const Ref<VirtualCamera> live = cameraBrain ? cameraBrain->ActiveVirtualCamera() : nullptr;
    target.SetPriority(RaisedPriority);
    // Remembered because the brain may not have switched yet: BackToMainCamera could then learn
    // only of the old view and would leave this one raised.
    raisedCamera = target;
    // When the target is already live it must keep the priority it has just been given.
    if (live && live.Get() != &target)
        live->SetPriority(LoweredPriority);
}

// While a beacon's screen is up the brain is off and still names the beacon's view as live, or the following camera
// when the blend had not begun: either way only the raised view goes down.
void ModelhouseCameraController::BackToMainCamera() {
    mainCamera->SetPriority(RaisedPriority);
    const Ref<VirtualCamera> live = cameraBrain ? cameraBrain->ActiveVirtualCamera() : nullptr;
    // The exchange also forgets the raised view, so a later call does not lower it again. Both
    // entries may be the same camera, which is then set to 0 twice without effect. The following
    // camera is passed over, as it was raised just above.
    for (const Ref<VirtualCamera>& left : {live, std::exchange(raisedCamera, {})})
        if (left && left != mainCamera)
            left->SetPriority(LoweredPriority);
}

void ModelhouseCameraController::OnCameraBlendComplete(const Ref<VirtualCamera>&, const Ref<VirtualCamera>&) {
    ModelhouseEventHelper::FinishCameraBlend();
}

void ModelhouseCameraController::SetPlayer(SceneObject& player) {
    _player = player;
    SetCameraFollowTarget(_player, FollowOffset);
}

void ModelhouseCameraController::SetCameraFollowTarget(const Ref<SceneObject>& target, Vec3 offset) {
    VirtualCamera& camera = *mainCamera;
    // Taken only while nothing is followed, so passing from one target to another keeps the
    // position from before the first of them.
    if (!camera.follow)
        backupMainCameraPosition = camera.Object().Position();
    // Dropping the body together with the target leaves nothing to steer the camera, so the
    // restored position can stay.
    if (!target && camera.body) {
        camera.body.reset();
        camera.follow = nullptr;
        if (backupMainCameraPosition)
            camera.Object().SetPosition(*backupMainCameraPosition);
        return;
    }
    if (target && !camera.body)
        camera.body.emplace();
    camera.follow = target;
    if (camera.body) {
        camera.body->offset = offset;
        camera.body->distance = FollowDistance;
    }
}

// Works as SetCameraFollowTarget does, with the aim in place of the body and the rotation in place
// of the position.
void ModelhouseCameraController::SetCameraLookatTarget(const Ref<SceneObject>& target, Vec3 offset) {
    VirtualCamera& camera = *mainCamera;
    if (!camera.lookAt)
        backupMainCameraRotation = camera.Object().Rotation();
    if (!target && camera.aim) {
        camera.aim.reset();
        camera.lookAt = nullptr;
        if (backupMainCameraRotation)
            camera.Object().SetRotation(*backupMainCameraRotation);
        return;
    }
    if (target && !camera.aim)
        camera.aim.emplace();
    camera.lookAt = target;
    if (camera.aim)
        camera.aim->offset = offset;
}

void ModelhouseCameraController::EnterChangeCameraEventTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) {
    if (!trigger || !trigger->virtualCamera)
        return;
    // BackToMainCamera leaves the following camera at 10, so it has to drop to 0 for the volume's
    // 1 to win. A beacon's view at 10 still outranks both.
    mainCamera->SetPriority(0);
    trigger->virtualCamera->SetPriority(1);
}

void ModelhouseCameraController::ExitChangeCameraEventTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) {
    if (!trigger || !trigger->virtualCamera)
        return;
    mainCamera->SetPriority(1);
    trigger->virtualCamera->SetPriority(0);
}

}  // namespace plinth::modelhouse
