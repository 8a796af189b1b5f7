/*
 * Filters triangle lists by height, always keeping or dropping three points together, so the
 * vertex order survives and points after the last whole triangle are lost.
 */
#include "danji/buildings/geometry/TriangleList.h"

#include <algorithm>

namespace plinth::danji {
namespace {

// Heights are compared exactly. That suits the lowest height, which is taken from the points
// themselves.
bool LiesAt(std::span<const Vec3> triangle, float height) {
    return std::ranges::all_of(triangle, [=](Vec3 point) { return point.y == height; });
}

std::vector<Vec3> TrianglesWhere(std::span<const Vec3> points, auto keep) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i + 3 <= points.size(); i += 3) {
        if (const auto triangle = points.subspan(i, 3); keep(triangle))
            kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    return kept;
}

}  // namespace

float LowestHeight(std::span<const Vec3> points) {
    return points.empty() ? Infinity : std::ranges::min(points, {}, [](Vec3 point) { return point.y; }).y;
}

std::vector<Vec3> FacesAt(std::span<const Vec3> points, float height) {
    return TrianglesWhere(points, [=](auto triangle) { return LiesAt(triangle, height); });
}

std::vector<Vec3> WithoutBottomFaces(std::span<const Vec3> points) {
    // A wall that merely touches the bottom stays, while a flat list comes back empty.
    return TrianglesWhere(points, [bottom = LowestHeight(points)](auto triangle) { return !LiesAt(triangle, bottom); });
}

}  // namespace plinth::danji
