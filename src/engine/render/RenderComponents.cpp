/*
 * Registers the component types of the renderer and then asks for the RenderSystem service, whose
 * constructor hooks its drawing into the engine's Draw phase.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LodGroup.h"
#include "engine/render/PlanarReflection.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Volume.h"

namespace plinth::inline engine {

void RegisterRenderComponents() {
    RegisterContentComponents<Camera, DecalProjector, Light, LineRenderer, LodGroup, MeshRenderer, PlanarReflection,
                              SkinnedMeshRenderer, Volume>();
    Service<RenderSystem>();
}

}  // namespace plinth::inline engine
