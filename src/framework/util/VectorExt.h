#pragma once

#include "engine/math/Vector.h"

#include <span>

namespace plinth::inline framework {

/// The cosine of the angle between two vectors; NaN when either is zero.
template <Vector V>
float CosSimilarity(V a, V b) {
    return Dot(a, b) / (Length(a) * Length(b));
}

/// Closer than an absolute distance, where `Approximately` is relative.
inline bool EqualsApproximately(float a, float b, float epsilon = 1e-5f) {
    return std::abs(b - a) < epsilon;
}
/// Closer than `epsilon` on each axis.
bool EqualsApproximately(Vec3 a, Vec3 b, float epsilon);

inline Vec3 ProjectXZ(Vec3 v) {
    return WithY(v, 0);
}
/// Forward, turned about the vertical axis.
Vec3 AngleToDirection(float degrees);
/// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);

Vec3 Sum(std::span<const Vec3> points);
/// The centre of the points; zero when there are none.
Vec3 Average(std::span<const Vec3> points);

}  // namespace plinth::inline framework
