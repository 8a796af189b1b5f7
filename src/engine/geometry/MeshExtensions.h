#pragma once

#include "engine/geometry/Mesh.h"

#include <optional>

namespace plinth::inline engine {

/// One input of `MeshExtensions::Combine`.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Mat4 transform{1};
    /// None takes every sub-mesh.
    std::optional<std::size_t> subMesh;
};

namespace MeshExtensions {

/// A new mesh of one sub-mesh's triangles and the vertices they use, numbered in order of first use.
/// Null when there is no such sub-mesh.
MeshPtr GetSubmesh(const Mesh& mesh, int index);

/// Joins meshes, in order, into one sub-mesh. Faces stay outward under a mirror. A channel that only some of the
/// inputs have is zero for the others, or white for colours.
MeshPtr Combine(std::span<const CombineInstance> instances);
/// Likewise, but each input becomes a sub-mesh of its own.
MeshPtr CombineAsSubMeshes(std::span<const CombineInstance> instances);

}  // namespace MeshExtensions

}  // namespace plinth::inline engine
