#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <optional>
#include <span>

namespace plinth::inline engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + Normalized(direction) * distance; }
};

/// The points p with `Dot(normal, p) + offset == 0`.
struct Plane {
    Vec3 normal;
    float offset = 0;

    static Plane Through(Vec3 point, Vec3 normal);
    /// Positive on the side that the normal points to.
    float DistanceTo(Vec3 point) const { return Dot(normal, point) + offset; }
    /// The distance along the ray; none when the plane is parallel to it or behind it.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box. Its boundary counts as inside, so boxes that touch intersect.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    /// A point at the origin when there are no points.
    static Bounds Of(std::span<const Vec3> points);

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    std::array<Vec3, 8> Corners() const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    /// The distance along the ray at which it enters; negative when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The box around this one after a transform.
    Bounds Transformed(const Mat4& matrix) const;

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Bounds&) const = default;
};

/// An axis-aligned rectangle. Its boundary counts as inside.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const { return Intersects({point, point}); }
    bool Intersects(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }

    void Encapsulate(Vec2 point) { Encapsulate(Rect{point, point}); }
    void Encapsulate(const Rect& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Has a negative width or height when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// What a camera sees, as six planes that face inwards.
struct Frustum {
    std::array<Plane, 6> planes;
    /// The planes' normals without their signs: how far a box's half sizes reach towards each plane.
    std::array<Vec3, 6> reaches;

    static Frustum From(const Mat4& viewProjection);
    /// May also be true for a box just outside a corner.
    bool Intersects(const Bounds& bounds) const;
};

}  // namespace plinth::inline engine
