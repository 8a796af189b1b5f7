#include "modelhouse/ModelhouseComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseLoading.h"
#include "modelhouse/core/ModelhouseSceneControlEvent.h"
#include "modelhouse/core/StandaloneUIModelhouseHandler.h"
#include "modelhouse/screens/ModelhouseCharacterScrollView.h"
#include "modelhouse/viewers/ModelhouseGalleryLoader.h"
#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"
#include "modelhouse/viewers/ModelhouseResort.h"
#include "modelhouse/viewers/ModelhouseResortTypeSelector.h"
#include "modelhouse/viewers/ModelhouseResortVRPopup.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/WindowViewCameraController.h"
#include "modelhouse/walkthrough/ModelhouseNpc.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

namespace plinth::modelhouse {

void RegisterModelhouseComponents() {
    RegisterComponents<ModelhouseAudioController, ModelhouseLoading, StandaloneUIModelhouseHandler>();
    RegisterComponents<ModelhouseCharacterScrollView, ModelhouseCharacterScrollCell>();
    RegisterComponents<ObjectCameraController, WindowViewCameraController, ModelhouseResortTypeSelector>();
    RegisterBundleSceneComponents<ModelhouseNpc, ModelhousePlayerController, ModelhouseSceneControlEvent>();
    RegisterBundleSceneComponents<ModelhouseResort, ModelhouseGalleryLoader, ModelhouseResortVRPopup>();
    RegisterComponents<ModelhouseGalleryScrollView, ModelhouseGalleryImageScrollCell>();
}

}  // namespace plinth::modelhouse
