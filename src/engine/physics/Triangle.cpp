/*
 * Tests a single triangle against a ray, a moving sphere or a box, in double precision. The casts
 * first rule out triangles that face away, then look for the earliest contact within the sweep's
 * length. The sphere cast tries the inside of the face first and falls back on edges and corners,
 * which reduce to a point approaching a sphere or a cylinder. The box test looks for a separating
 * axis and, unlike the casts, ignores which way the triangle faces.
 */
#include "engine/physics/Triangle.h"

#include "engine/math/Vector.h"

#include <algorithm>

namespace plinth::inline engine {

namespace {

using glm::cross, glm::dot;

// Triangles are a hair larger than they are, so that no ray slips between neighbours.
constexpr double SeamTolerance = 1e-9;

/// How far rounding to floats can move a point off a surface.
double RoundingAt(DVec3 point) {
    // The allowance grows with the distance from the world's origin, as float spacing does: at
    // 1000 units the second term is about 0.00024.
    return VectorTolerance + 2 * std::numeric_limits<float>::epsilon() * glm::length(point);
}

/// The first t >= 0 at which `start + t * motion` is within `radius` of the origin.
std::optional<double> Approach(DVec3 start, DVec3 motion, double radius) {
    const double a = dot(motion, motion), b = dot(start, motion), c = dot(start, start) - radius * radius;
    if (c <= 0)
        return 0;
    // Moving away or not moving at all, or passing by too far off. The first test also keeps a
    // zero motion from reaching the division.
    if (b >= 0 || b * b < a * c)
        return {};
    // The smaller root of a*t*t + 2*b*t + c, in a form that does not subtract nearly equal
    // numbers. From 5 away at unit speed towards radius 1, a = 1, b = -5 and c = 24, which gives
    // 24 / (1 + 5) = 4.
    return c / (std::sqrt(b * b - a * c) - b);
}

bool Contains(const std::array<DVec3, 3>& corners, DVec3 normal, DVec3 pointInPlane) {
    for (int i = 0; i < 3; ++i)
        if (dot(cross(corners[(i + 1) % 3] - corners[i], pointInPlane - corners[i]), normal) < -SeamTolerance)
            return false;
    return true;
}

}  // namespace

std::optional<Contact> Triangle::CastRay(const Sweep& ray) const {
    const DVec3 side1 = corners[1] - corners[0], side2 = corners[2] - corners[0], face = cross(side1, side2);
    // The values below are all scaled by this, so the division can wait until a hit is certain.
    // With facing 2, a height of 6 means a distance of 3.
    const double facing = -dot(face, ray.direction);
    // A back face, as half of a closed shape's are, is ruled out before the rest is worked out.
    if (!(facing > 0))
        return {};
    const DVec3 offset = ray.origin - corners[0], lever = cross(offset, ray.direction);
    const double slack = SeamTolerance * facing;
    const double u = dot(side2, lever), v = -dot(side1, lever), height = dot(offset, face);
    if (!(u >= -slack && v >= -slack && u + v <= facing + slack && height <= ray.length * facing))
        return {};

    // Taken from the triangle, a level floor gives exactly its height; taken from the ray, a plumb line stays plumb.
    const DVec3 onTriangle = corners[0] + side1 * (u / facing) + side2 * (v / facing);
    const DVec3 point = glm::mix(onTriangle, ray.origin, glm::equal(ray.direction, DVec3(0)));
    const double faceLength = glm::length(face);
    // The height carries the face's length as a factor, so the tolerance is multiplied by it as
    // well. This also rejects origins behind the face.
    if (height <= RoundingAt(point) * faceLength)
        return {};
    return Contact{height / facing, point, face / faceLength};
}

std::optional<Contact> Triangle::CastSphere(const Sweep& sphere) const {
    const DVec3 normal = glm::normalize(cross(corners[1] - corners[0], corners[2] - corners[0]));
    const double facing = -dot(normal, sphere.direction), height = dot(sphere.origin - corners[0], normal);
    // A triangle without area has a NaN normal and fails the first test. The second rules out a
    // sphere that is wholly behind the plane.
    if (!(facing > SeamTolerance) || height < -sphere.radius)
        return {};

    std::optional<Contact> first;
    const auto centerAt = [&](double distance) { return sphere.origin + sphere.direction * distance; };
    // Keeps the earliest contact, with the sweep's length as the limit until there is one.
    const auto touch = [&](double distance, DVec3 point) {
        if (distance <= (first ? first->distance : sphere.length))
            first = Contact{distance, point, (centerAt(distance) - point) / sphere.radius};
    };

    // The distance at which the sphere reaches the plane, or 0 if it already cuts it. From height
    // 5 with radius 1, moving straight down, it is 4.
    const double toPlane = std::max((height - sphere.radius) / facing, 0.);
    const DVec3 onPlane = centerAt(toPlane) - normal * (height - toPlane * facing);
    // The sphere cannot touch the triangle before it touches its plane, so no edge or corner can
    // come earlier.
    if (Contains(corners, normal, onPlane)) {
        touch(toPlane, onPlane);
        return first;
    }

    for (int i = 0; i < 3; ++i) {
        const DVec3 start = corners[i], side = corners[(i + 1) % 3] - start;
        if (const auto distance = Approach(sphere.origin - start, sphere.direction, sphere.radius))
            touch(*distance, start);

        const auto share = [&](DVec3 v) { return dot(v, side) / dot(side, side); };
        const auto across = [&](DVec3 v) { return v - side * share(v); };
        // With the part along the edge removed, this is the approach to an endless cylinder around
        // its line. Contacts past the ends are dropped, as the corners cover those.
        if (const auto distance = Approach(across(sphere.origin - start), across(sphere.direction), sphere.radius))
            if (const double along = share(centerAt(*distance) - start); along >= 0 && along <= 1)
                touch(*distance, start + side * along);
    }
    return first;
}

bool Triangle::Overlaps(const OrientedBox& box) const {
    std::array<DVec3, 3> local;
    // A vector times a matrix gives its dot product with each column, so the box becomes
    // axis-aligned and centred on the origin.
    std::ranges::transform(corners, local.begin(), [&](DVec3 corner) { return (corner - box.center) * box.axes; });

    // Strict comparisons make touching count as overlap. They also let the zero axis that parallel
    // edges produce separate nothing.
    const auto separates = [&](DVec3 axis) {
        const auto [low, high] = std::minmax({dot(local[0], axis), dot(local[1], axis), dot(local[2], axis)});
        const double reach = dot(box.halfExtents, glm::abs(axis));
        return low > reach || high < -reach;
    };

    for (DVec3 axis : {DVec3(1, 0, 0), DVec3(0, 1, 0), DVec3(0, 0, 1)})
        if (separates(axis) || separates(cross(axis, local[1] - local[0])) ||
            separates(cross(axis, local[2] - local[1])) || separates(cross(axis, local[0] - local[2])))
            return false;
    return !separates(cross(local[1] - local[0], local[2] - local[0]));
}

}  // namespace plinth::inline engine
