#pragma once

#include "engine/geometry/Mesh.h"

#include <stdexcept>
#include <string_view>

// Binary glTF 2.0 as a container of named meshes: each primitive is a sub-mesh, while nodes and materials are left to
// templates. Handedness, winding, the direction of v and the colour space are converted both ways.

namespace plinth::inline engine {

/// A model file that is damaged, too large or not self-contained.
struct GltfError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Every mesh of a .glb file, in order, or `GltfError`. Safe on any thread.
std::vector<MeshPtr> ReadGlb(std::string_view file);

/// The bytes of a .glb file. Empty sub-meshes, which the format cannot hold, throw `GltfError`.
std::string WriteGlb(std::span<const MeshPtr> meshes);

}  // namespace plinth::inline engine
