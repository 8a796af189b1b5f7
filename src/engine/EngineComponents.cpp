#include "engine/EngineComponents.h"

namespace plinth::inline engine {

void RegisterEngineComponents() {}

}  // namespace plinth::inline engine
