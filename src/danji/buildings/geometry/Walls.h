#pragma once

#include "danji/buildings/geometry/Facade.h"

namespace plinth::danji {

/// What a face of a building is drawn with. Each kind of wall is followed by its look as the base of a tall building.
enum class WallSurface { Wide, WideBase, Narrow, NarrowBase, Blank, BlankBase, Roof };
constexpr std::size_t WallSurfaceCount = std::size_t(WallSurface::Roof) + 1;

/// The building with a sub-mesh for each `WallSurface`. The repeats of a wall's picture are in its texture
/// coordinates, a unit to each bay and floor, so that walls of any size share a material.
Mesh BuildWalls(const Facade& facade, bool withBase);

}  // namespace plinth::danji
