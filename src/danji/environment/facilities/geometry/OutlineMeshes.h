#pragma once

#include "engine/geometry/Mesh.h"

// Meshes along an outline that has been dropped onto the ground, in its own coordinates. Textures repeat each metre
// along a wall, and span its height once.

namespace plinth::danji {

/// Fills the outline, facing up.
MeshPtr FloorMesh(std::span<const Vec3> outline);
/// A wall without thickness, from each point to the next.
MeshPtr EdgeMesh(std::span<const Vec3> outline, float height);
/// A wall with a top, as thick as given towards the middle. The outline's last edge stays open, as the way in.
MeshPtr BoundaryMesh(std::span<const Vec3> outline, float height, float thickness);

}  // namespace plinth::danji
