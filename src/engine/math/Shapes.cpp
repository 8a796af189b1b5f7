/*
 * Ray tests, bounding boxes and view culling. Raycasts normalize the direction first, so they
 * return distances in world units whatever its length. A frustum is six planes taken from a
 * matrix, each stored with the absolute value of its normal so that testing a box needs no
 * corners.
 */
#include "engine/math/Shapes.h"

#include <algorithm>

namespace plinth::inline engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float distance = -DistanceTo(ray.origin) / Dot(normal, Normalized(ray.direction));
    // A ray parallel to the plane divides by zero; the infinity or NaN is rejected here, as is a
    // hit behind the origin.
    return std::isfinite(distance) && distance >= 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Of(std::span<const Vec3> points) {
    if (points.empty())
        return {};
    Bounds bounds{points[0], points[0]};
    for (Vec3 point : points)
        bounds.Encapsulate(point);
    return bounds;
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

// Intersects the stretches of the ray that lie between each pair of faces; the box is hit if a
// common stretch remains.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
    const Vec3 direction = Normalized(ray.direction);
    float enter = -Infinity, leave = Infinity;
    for (int i = 0; i < 3; ++i) {
        // Dividing by zero would give NaN for an origin exactly on a face, so a parallel ray is
        // tested by position alone.
        if (direction[i] == 0) {
            if (ray.origin[i] < min[i] || ray.origin[i] > max[i])
                return {};
            continue;
        }
        const float a = (min[i] - ray.origin[i]) / direction[i], b = (max[i] - ray.origin[i]) / direction[i];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // From inside the box the distance is negative, to the face behind the origin.
    return enter <= leave && leave >= 0 ? std::optional(enter) : std::nullopt;
}

// Summed per axis rather than from centre and extents, so that an unturned box keeps its exact faces.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result;
    for (int i = 0; i < 3; ++i) {
        // A negative factor swaps the ends: -2 times [1, 3] gives -2 and -6, so the smaller is
        // chosen per component.
        const Vec3 a = Vec3(matrix[i]) * min[i], b = Vec3(matrix[i]) * max[i];
        result.min += glm::min(a, b);
        result.max += glm::max(a, b);
    }
    return {result.min + Vec3(matrix[3]), result.max + Vec3(matrix[3])};
}

Frustum Frustum::From(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Even indices keep points with coordinate >= -w and odd ones those with coordinate <= w,
        // for x, y and z in turn. The normals point inwards.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // Scaling by the normal's length turns the plane equation into a true distance.
        const float length = Length(Vec3(plane));
        frustum.planes[i] = {Vec3(plane) / length, plane.w / length};
        frustum.reaches[i] = glm::abs(frustum.planes[i].normal);
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    for (std::size_t i = 0; i < planes.size(); ++i) {
        // The dot product is how far the box reaches along the normal, so it is outside only if
        // its innermost corner is. Boxes near an edge of the frustum may pass without touching it.
        // Written negated so that NaN counts as outside.
        if (!(planes[i].DistanceTo(center) + Dot(reaches[i], extents) >= 0))
            return false;
    }
    return true;
}

}  // namespace plinth::inline engine
