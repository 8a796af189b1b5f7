#pragma once

#include "engine/geometry/Mesh.h"

// Points are places on the ground, `XZ(point)`, seen from above with x to the right and z up. Results are indices into
// the input, naming the first of equal points. Triangles and hulls run clockwise, so triangles face up.
// A point that is not finite throws `std::invalid_argument`. Safe on any thread.

namespace plinth::inline engine {

/// Triangles that cover a set of points, and their convex hull.
struct Triangulation {
    Indices triangles;
    /// As `ConvexHull` gives it.
    Indices hull;
};

/// Empty when the points enclose no area.
Triangulation Delaunay(std::span<const Vec2> points);

/// The corners of the convex hull, not closed. Throws `std::invalid_argument` when the points enclose no area.
Indices ConvexHull(std::span<const Vec2> points);

/// Fills an outline of either direction, closed or not, using only its own points. Empty when it encloses no area.
/// Of an outline that crosses itself, the triangles that need no new point are kept.
Indices TriangulatePolygon(std::span<const Vec2> outline);

/// `XZ` of each point.
std::vector<Vec2> GroundPoints(std::span<const Vec3> points);

/// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

}  // namespace plinth::inline engine
