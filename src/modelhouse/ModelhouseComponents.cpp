#include "modelhouse/ModelhouseComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "modelhouse/core/ModelhouseLoading.h"
#include "modelhouse/core/StandaloneUIModelhouseHandler.h"
#include "modelhouse/viewers/ModelhouseResortTypeSelector.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/WindowViewCameraController.h"
#include "modelhouse/walkthrough/ModelhouseNpc.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

namespace plinth::modelhouse {

void RegisterModelhouseComponents() {
    RegisterComponents<ModelhouseLoading, StandaloneUIModelhouseHandler>();
    RegisterComponents<ObjectCameraController, WindowViewCameraController, ModelhouseResortTypeSelector>();
    RegisterBundleSceneComponents<ModelhouseNpc, ModelhousePlayerController>();
}

}  // namespace plinth::modelhouse
