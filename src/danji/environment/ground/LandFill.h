#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace plinth::danji {

/// The convex outline, clockwise from above, of a footprint whose points have each moved a metre away from their mean.
/// Empty when they enclose no area.
std::vector<Vec2> LandFillHull(std::span<const Vec3> boundPoints);

}  // namespace plinth::danji
