#pragma once

#include "danji/environment/facilities/geometry/Bound2D.h"
#include "engine/math/Shapes.h"

#include <optional>
#include <span>

namespace plinth::danji {

/// What an outline of exactly four corners gets.
enum class QuadFit { Sides, Square };

/// The rectangle that a facility may fill, with its long side first. None when the outline encloses nothing.
std::optional<Bound2D> CalculateBound(std::span<const Vec3> outline, QuadFit quadFit = QuadFit::Sides);

/// The box of a decal, in the axes of something turned about +y.
struct DecalFit {
    Vec3 center;
    Vec3 size;
};

/// A little larger than the points.
DecalFit CalculateFitSize(std::span<const Vec3> points, float yaw);

}  // namespace plinth::danji
