#pragma once

#include "danji/environment/facilities/geometry/Bound2D.h"

#include <optional>
#include <span>
#include <vector>

/// Fits rectangles into outlines. An outline does not repeat its first point.
namespace plinth::danji::LargestInteriorRectangle {

/// The turns in [-45, 45) degrees that a sweep tries, from coarse to fine, so that a good rectangle is found early and
/// cuts the later searches short.
std::vector<float> SweepAngles(float angleStep);

/// The largest rectangle inside a counter-clockwise outline of four points or more, among those whose sides line up
/// with its points. Of equal ones, the first found.
std::optional<Bound2D> CalculateLargestInteriorRectangleWithAngleSweep(std::span<const Vec2> outline, float angleStep);

/// The same points, counter-clockwise around the lowest.
std::vector<Vec2> CalculateConcavePolygon(std::vector<Vec2> points);
/// Not finite when the outline has no area.
Vec2 CalculateCenterOfMass(std::span<const Vec2> outline);
/// The square in the largest circle around `center`, turned to the nearest edge.
Bound2D CalculateRectangleByCenterOfMass(std::span<const Vec2> outline, Vec2 center);

}  // namespace plinth::danji::LargestInteriorRectangle
