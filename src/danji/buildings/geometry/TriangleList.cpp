#include "danji/buildings/geometry/TriangleList.h"

#include <algorithm>

namespace plinth::danji {

float LowestHeight(std::span<const Vec3> points) {
    return points.empty() ? Infinity : std::ranges::min(points, {}, [](Vec3 point) { return point.y; }).y;
}

std::vector<Vec3> WithoutBottomFaces(std::span<const Vec3> points) {
    const float bottom = LowestHeight(points);

    std::vector<Vec3> kept;
    for (std::size_t i = 0; i + 3 <= points.size(); i += 3) {
        const auto triangle = points.subspan(i, 3);
        if (std::ranges::any_of(triangle, [&](Vec3 point) { return point.y != bottom; }))
            kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    return kept;
}

}  // namespace plinth::danji
