/*
 * Hands the camera folder's six component types to the component registry in one call; a new
 * camera component has to join this list, with its header included above.
 */
#include "danji/camera/CameraComponents.h"

#include "danji/camera/DanjiCameraController.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/camera/DanjiIntro.h"
#include "danji/camera/DanjiRendertextureCenter.h"
#include "danji/camera/PipelineAssetChanger.h"
#include "danji/camera/tour/DanjiHoTourGuides.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterCameraComponents() {
    RegisterComponents<DanjiCameraController, DanjiInitStackCameras, DanjiRendertextureCenter, PipelineAssetChanger,
                       DanjiHoTourGuides, DanjiIntro>();
}

}  // namespace plinth::danji
