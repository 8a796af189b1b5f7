/*
 * Gathers the meshes of the requested layers, then prepares them on a worker.
 */
#include "engine/physics/Preparation.h"

#include "engine/Engine.h"
#include "engine/async/Workers.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/CollisionWorld.h"

namespace plinth::inline engine::Physics {

Task<> PrepareAsync(LayerMask layers) {
    auto& world = Service<CollisionWorld>();
    world.Refresh();
    // The list is gathered here, before the worker starts, so the worker itself never touches the
    // world.
    return RunOnWorker([meshes = world.MeshesOn(layers)] {
        for (const auto& mesh : meshes)
            mesh->Prepare();
    });
}

}  // namespace plinth::inline engine::Physics
