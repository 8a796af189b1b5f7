#include "modelhouse/ModelhouseComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "modelhouse/core/ModelhouseLoading.h"
#include "modelhouse/core/StandaloneUIModelhouseHandler.h"

namespace plinth::modelhouse {

void RegisterModelhouseComponents() {
    RegisterComponents<ModelhouseLoading, StandaloneUIModelhouseHandler>();
}

}  // namespace plinth::modelhouse
