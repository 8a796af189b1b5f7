#include "engine/EngineComponents.h"

#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/sky/Sky.h"

namespace plinth::inline engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterSkyComponents();
}

}  // namespace plinth::inline engine
