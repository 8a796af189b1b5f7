#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>

namespace plinth::inline engine {

using DVec3 = glm::dvec3;

/// A ray, or with a radius a moving sphere.
struct Sweep {
    DVec3 origin;
    /// Of unit length.
    DVec3 direction;
    double length = 0;
    double radius = 0;
};

/// Where a sweep first touches a surface.
struct Contact {
    double distance = 0;
    DVec3 point;
    DVec3 normal;
};

struct OrientedBox {
    DVec3 center;
    DVec3 halfExtents;
    glm::dmat3 axes{1};

    glm::dmat3 HalfAxes() const { return {axes[0] * halfExtents.x, axes[1] * halfExtents.y, axes[2] * halfExtents.z}; }
};

/// The half extents of the axis-aligned box around a box whose half axes are these columns.
inline DVec3 ReachOf(const glm::dmat3& halfAxes) {
    return glm::abs(halfAxes[0]) + glm::abs(halfAxes[1]) + glm::abs(halfAxes[2]);
}

/// The exact tests behind all queries. Only the front of a triangle, from which it looks clockwise, can be hit.
struct Triangle {
    /// A ray does not hit a surface that it starts on, allowing for the rounding of its origin to a float.
    std::optional<Contact> CastRay(const Sweep& ray) const;
    /// A sphere that already touches the triangle, and moves towards its plane, makes contact at distance 0.
    std::optional<Contact> CastSphere(const Sweep& sphere) const;
    bool Overlaps(const OrientedBox& box) const;

    std::array<DVec3, 3> corners;
};

}  // namespace plinth::inline engine
