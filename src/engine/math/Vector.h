#pragma once

#include "engine/math/Scalar.h"

#include <concepts>
#include <glm/glm.hpp>

namespace plinth::inline engine {

// `==` on these is exact; `Approximately` allows for rounding.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat4 = glm::mat4;

/// The scene is left-handed: +x is east, +y up and +z north.
namespace axis {
inline const Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
inline const Vec3 Left{-1, 0, 0}, Down{0, -1, 0}, Back{0, 0, -1};
}  // namespace axis

/// Vectors shorter than this have no direction, and points closer than this are the same.
constexpr float VectorTolerance = 1e-5f;

template <class V>
concept Vector = std::same_as<V, Vec2> || std::same_as<V, Vec3>;

template <Vector V>
float Dot(V a, V b) {
    return glm::dot(a, b);
}
template <Vector V>
float SqrLength(V v) {
    return Dot(v, v);
}
template <Vector V>
float Length(V v) {
    return std::sqrt(SqrLength(v));
}
template <Vector V>
float Distance(V a, V b) {
    return Length(a - b);
}
/// Zero for a vector too short to have a direction.
template <Vector V>
V Normalized(V v) {
    const float length = Length(v);
    return length > VectorTolerance ? v / length : V(0);
}
template <Vector V>
bool Approximately(V a, V b) {
    return SqrLength(a - b) < VectorTolerance * VectorTolerance;
}
template <Vector V>
bool IsFinite(V v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}
template <Vector V>
V MoveTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}
/// The part of `v` along `direction`; zero when `direction` is.
template <Vector V>
V Project(V v, V direction) {
    const float sqrLength = SqrLength(direction);
    return sqrLength > 0 ? direction * Dot(v, direction) / sqrLength : V(0);
}
/// In degrees, 0 to 180; 0 when either vector is zero.
template <Vector V>
float Angle(V a, V b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * Rad2Deg;
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
/// The point seen from above.
inline Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 FromXZ(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}
inline Vec3 MultiplyPoint(const Mat4& m, Vec3 point) {
    return m * Vec4(point, 1);
}

/// The turn about `axis` that takes `from` to `to`, in degrees; about +y, positive turns +z towards +x.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Positive is counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);
/// Turns the direction and blends the length; `t` is limited to [0, 1].
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

/// Hashes a point by its exact value, for sets of distinct points.
struct Vec3Hash {
    std::size_t operator()(Vec3 v) const;
};

}  // namespace plinth::inline engine
