/*
 * Keeps a light just beside the camera and switches its object on only in the window view.
 * `Construct` must come before the first `LateUpdate`, which uses the camera unchecked.
 */
#include "danji/interior/DanjiHoInteriorLightController.h"

#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/Messages.h"
#include "engine/assets/Fields.h"

namespace plinth::danji {

void DanjiHoInteriorLightController::Construct(const Ref<IDanjiCameraController>& followed) {
    camera = followed;
    Dispatcher::Get<MessageChangeCameraState>().Add(this, &DanjiHoInteriorLightController::OnChangeCameraState);
}

void DanjiHoInteriorLightController::Describe(Fields& fields) {
    fields("Offset", offset);
}

void DanjiHoInteriorLightController::OnChangeCameraState(DanjiCameraState, DanjiCameraState state) {
    Object().SetActive(state == DanjiCameraState::WindowView);
}

void DanjiHoInteriorLightController::LateUpdate() {
    // The offset follows the world's axes, not the camera's: by default, a camera at height 1.6
    // puts the light at 1.4, whichever way it looks.
    Object().SetPosition(camera->Position() + offset);
}

}  // namespace plinth::danji
