#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/geometry/Skeleton.h"

#include <stdexcept>
#include <string_view>

// Binary glTF 2.0 as a container of named meshes: each primitive is a sub-mesh, while materials and the placement of
// rigid meshes are left to templates. Skins and animations come with the nodes that they move, as one skeleton per
// file. Handedness, winding, the direction of v and the colour space are converted both ways.

namespace plinth::inline engine {

/// A model file that is damaged, too large or not self-contained.
struct GltfError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What a .glb file holds.
struct GltfModel {
    std::vector<MeshPtr> meshes;
    /// Null unless the file has skins or animations. The skins of the meshes name its bones.
    std::shared_ptr<Skeleton> skeleton;
};

/// Everything in a .glb file, or `GltfError`. Safe on any thread.
GltfModel ReadGltfModel(std::string_view file);
/// Every mesh of a .glb file, in order, or `GltfError`. Safe on any thread.
std::vector<MeshPtr> ReadGlb(std::string_view file);

/// The bytes of a .glb file. Empty sub-meshes, which the format cannot hold, throw `GltfError`; so do skinned meshes
/// without a skeleton whose bones their skins name.
std::string WriteGlb(std::span<const MeshPtr> meshes, const Skeleton* skeleton = nullptr);

}  // namespace plinth::inline engine
