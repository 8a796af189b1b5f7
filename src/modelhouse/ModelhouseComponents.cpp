#include "modelhouse/ModelhouseComponents.h"

#include "engine/assets/ComponentRegistry.h"

namespace plinth::modelhouse {

void RegisterModelhouseComponents() {}

}  // namespace plinth::modelhouse
