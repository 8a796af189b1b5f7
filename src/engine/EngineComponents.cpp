#include "engine/EngineComponents.h"

#include "engine/canvas/CanvasComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/sky/Sky.h"

namespace plinth::inline engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterSkyComponents();
    RegisterCanvasComponents();
}

}  // namespace plinth::inline engine
