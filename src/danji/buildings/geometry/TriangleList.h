#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace plinth::danji {

/// Without the points of an incomplete last triangle.
inline std::span<const Vec3> WholeTriangles(std::span<const Vec3> points) {
    return points.first(points.size() - points.size() % 3);
}

/// Infinite when there are no points.
float LowestHeight(std::span<const Vec3> points);

/// The triangles that lie wholly at a height.
std::vector<Vec3> FacesAt(std::span<const Vec3> points, float height);

/// Drops the triangles that lie wholly at the lowest height.
std::vector<Vec3> WithoutBottomFaces(std::span<const Vec3> points);

}  // namespace plinth::danji
