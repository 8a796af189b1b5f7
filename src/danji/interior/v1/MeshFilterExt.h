#pragma once

#include "engine/geometry/Mesh.h"

namespace plinth::danji::MeshFilterExt {

/// Triangles that hang together. It has as many vertices as the sub-mesh that it came from; those that it does not
/// use lie on its first.
struct Piece {
    std::vector<Vec3> vertices;
    Indices triangles;
};

/// Splits a sub-mesh into the pieces that touch at a vertex's position, in the order of their first triangles.
std::vector<Piece> GetSubmeshGroup(const Mesh& mesh, std::size_t subMesh);

}  // namespace plinth::danji::MeshFilterExt
