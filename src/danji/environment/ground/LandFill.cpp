/*
 * Pushes the points of a footprint outwards and returns the hull of the result.
 */
#include "danji/environment/ground/LandFill.h"

#include "engine/geometry/Triangulation.h"

#include <numeric>

namespace plinth::danji {

std::vector<Vec2> LandFillHull(std::span<const Vec3> boundPoints) {
    constexpr float LandFillMeter = 1;
    const Vec3 center = std::accumulate(boundPoints.begin(), boundPoints.end(), Vec3(0)) / float(boundPoints.size());
    // Also catches an empty input, where dividing zero by zero gives a centre that is not a
    // number.
    if (!IsFinite(center))
        return {};

    std::vector<Vec2> pushed;
    for (const Vec3& point : boundPoints)
        pushed.push_back(XZ(point + Normalized(point - center) * LandFillMeter));

    std::vector<Vec2> hull;
    for (const std::uint32_t index : Delaunay(pushed).hull)
        hull.push_back(pushed[index]);
    return hull;
}

}  // namespace plinth::danji
