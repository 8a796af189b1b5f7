#pragma once

#include "danji/buildings/geometry/Facade.h"

#include <functional>

namespace plinth::danji {

/// Closes the gap between a building's lowest level and the land, whose height under a point `landHeightAt` gives.
Mesh BuildSkirt(const Facade& facade, const std::function<float(Vec3)>& landHeightAt);

/// The sides of a prism, facing outwards when `outline` runs clockwise from above.
Mesh BuildHull(std::span<const Vec2> outline, float bottom, float top);

/// A structure on a roof, drawn half as tall again as its data says so that it reads from afar. Empty if it is flat.
Mesh BuildRoofTop(const Polygon& polygon);

}  // namespace plinth::danji
