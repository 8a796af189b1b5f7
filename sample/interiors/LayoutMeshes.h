#pragma once

#include "engine/geometry/Mesh.h"
#include "sample/interiors/Layout.h"

namespace plinth::sample {

// In the layout's own coordinates, with the floor at height 0. Each is made of rectangles that share no vertices.

/// Both faces of every wall and the linings of its openings, but not its top.
Mesh WallMesh(const Layout& layout, float height = WallHeight);
/// Where the walls stand, doorways included.
std::vector<Rect> WallAreas(const Layout& layout);
/// The floor of the open space, and of the doorways.
std::vector<Rect> OpenAreas(const Layout& layout);

/// Over the open space, with a recess above the living room.
Mesh OpenCeilingMesh(const Layout& layout);

enum class Seen { FromAbove, FromBelow };
Mesh LevelMesh(std::span<const Rect> areas, float height, Seen seen);

}  // namespace plinth::sample
