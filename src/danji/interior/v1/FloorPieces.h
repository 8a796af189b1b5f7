#pragma once

#include "engine/geometry/Mesh.h"

namespace plinth::danji {

/// Cuts a mesh that lists a floor, its ceiling, the next floor and so on into those pieces, with the ceilings flat at
/// `roofHeight`. Throws `std::invalid_argument` when a triangle joins two pieces.
std::vector<MeshPtr> CutFloorPieces(const Mesh& mesh, float roofHeight);

}  // namespace plinth::danji
