#pragma once

#include "engine/async/Task.h"
#include "engine/scene/LayerMask.h"

namespace plinth::inline engine::Physics {

/// Builds the search trees of the colliders on these layers on a worker. Otherwise the first query to reach a mesh
/// builds its tree, which for terrain takes most of a frame.
Task<> PrepareAsync(LayerMask layers);

}  // namespace plinth::inline engine::Physics
