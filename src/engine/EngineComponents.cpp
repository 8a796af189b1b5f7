#include "engine/EngineComponents.h"

#include "engine/physics/Collider.h"

namespace plinth::inline engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
}

}  // namespace plinth::inline engine
