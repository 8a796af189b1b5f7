/*
 * Small vector helpers; the rotating ones take degrees and convert them to radians.
 */
#include "framework/util/VectorExt.h"

#include <numeric>

namespace plinth::inline framework {

bool EqualsApproximately(Vec3 a, Vec3 b, float epsilon) {
    // The comparison is strict, so with an epsilon of 0 even equal vectors fail.
    return glm::all(glm::lessThan(glm::abs(b - a), Vec3(epsilon)));
}

Vec3 AngleToDirection(float degrees) {
    // 0 degrees gives +z and 90 gives +x.
    return {std::sin(degrees * Deg2Rad), 0, std::cos(degrees * Deg2Rad)};
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * Deg2Rad), cosine = std::cos(degrees * Deg2Rad);
    // Turning (1, 0) by 90 degrees gives (0, 1).
    return {v.x * cosine - v.y * sine, v.y * cosine + v.x * sine};
}

Vec3 Sum(std::span<const Vec3> points) {
    return std::accumulate(points.begin(), points.end(), Vec3(0));
}

Vec3 Average(std::span<const Vec3> points) {
    // An empty span would otherwise divide by zero.
    return points.empty() ? Vec3(0) : Sum(points) / float(points.size());
}

}  // namespace plinth::inline framework
