/*
 * Turns a brain's change of camera into a single event at the end of the blend, by remembering
 * where it started and polling the brain from one task.
 */
#include "engine/cameras/CameraBlendEventHelper.h"

#include "engine/async/Waits.h"

namespace plinth::inline engine {

void CameraBlendEventHelper::OnCreate() {
    brain = Object().GetComponent<CameraBrain>();
    if (brain)
        brain->cameraActivated.Add(this, &CameraBlendEventHelper::OnCameraActivated);
}

void CameraBlendEventHelper::OnCameraActivated(const Ref<VirtualCamera>&, const Ref<VirtualCamera>& from) {
    if (!from)
        return;
    fromCamera = from;
    if (!check.IsRunning())
        check = StartRoutine(CheckBrainIsBlending());
}

Task<> CameraBlendEventHelper::CheckBrainIsBlending() {
    // The delay runs in scaled time, so the event may trail the blend by an interval. If the brain
    // goes, the loop ends and the event carries no live camera.
    while (brain && brain->IsBlending())
        co_await Delay(CheckInterval);
    const Ref<VirtualCamera> live = brain ? brain->ActiveVirtualCamera() : Ref<VirtualCamera>();
    onCameraBlendCompleteEvent.Raise(live, std::exchange(fromCamera, {}));
}

}  // namespace plinth::inline engine
