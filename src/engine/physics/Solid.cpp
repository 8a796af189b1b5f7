#include "engine/physics/Solid.h"

#include "engine/physics/PlacedMesh.h"

#include <algorithm>

namespace plinth::inline engine {
namespace {

using Kind = Solid::Kind;

// Each step keeps two thirds of the range, so this leaves about 1e-11 of the segment.
constexpr int NarrowingSteps = 64;

/// Takes the box's axes as square to each other, which they are unless a turned child sits in a stretched parent.
DVec3 ClosestOnBox(const Solid& box, DVec3 point) {
    DVec3 closest = box.center;
    for (int i = 0; i < 3; ++i) {
        const DVec3 axis = box.halfAxes[i];
        if (const double lengthSquared = glm::dot(axis, axis); lengthSquared > 0)
            closest += axis * std::clamp(glm::dot(point - box.center, axis) / lengthSquared, -1.0, 1.0);
    }
    return closest;
}

DVec3 ClosestOnSegment(DVec3 start, DVec3 end, DVec3 point) {
    const DVec3 along = end - start;
    const double lengthSquared = glm::dot(along, along);
    return lengthSquared > 0 ? start + along * std::clamp(glm::dot(point - start, along) / lengthSquared, 0.0, 1.0)
                             : start;
}

/// The least value along a segment of a function that is convex there, as distances to convex shapes are.
template <class Function>
double LeastAlong(DVec3 start, DVec3 end, const Function& function) {
    if (start == end)
        return function(start);

    double low = 0, high = 1;
    for (int step = 0; step < NarrowingSteps; ++step) {
        const double a = low + (high - low) / 3, b = high - (high - low) / 3;
        if (function(glm::mix(start, end, a)) <= function(glm::mix(start, end, b)))
            high = b;
        else
            low = a;
    }
    return function(glm::mix(start, end, (low + high) / 2));
}

double Reach(const glm::dmat3& halfAxes, DVec3 axis) {
    return std::abs(glm::dot(halfAxes[0], axis)) + std::abs(glm::dot(halfAxes[1], axis)) +
           std::abs(glm::dot(halfAxes[2], axis));
}

/// By separating axes: the boxes' axes, the normals of their faces and the crossings of their edges. Any axis that
/// separates them proves it, so rounding in an axis's direction does no harm.
bool BoxesOverlap(const Solid& a, const Solid& b) {
    const auto separates = [&](DVec3 axis) {
        return axis != DVec3(0) &&
               std::abs(glm::dot(b.center - a.center, axis)) > Reach(a.halfAxes, axis) + Reach(b.halfAxes, axis);
    };
    for (const Solid* box : {&a, &b}) {
        for (int i = 0; i < 3; ++i) {
            const glm::dmat3& h = box->halfAxes;
            if (separates(h[i]) || separates(glm::cross(h[(i + 1) % 3], h[(i + 2) % 3])))
                return false;
        }
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(a.halfAxes[i], b.halfAxes[j])))
                return false;
    return true;
}

bool CapsuleTouchesBox(const Solid& capsule, const Solid& box) {
    return LeastAlong(capsule.start, capsule.end,
                      [&](DVec3 point) { return glm::distance(point, ClosestOnBox(box, point)); }) <= capsule.radius;
}

bool CapsulesOverlap(const Solid& a, const Solid& b) {
    return LeastAlong(a.start, a.end, [&](DVec3 point) {
               return glm::distance(point, ClosestOnSegment(b.start, b.end, point));
           }) <= a.radius + b.radius;
}

OrientedBox AxisAligned(const Bounds& bounds) {
    return {DVec3(bounds.Center()), DVec3(bounds.Extents())};
}

}  // namespace

OrientedBox Solid::Enclosure(const PlacedMesh* surface) const {
    switch (kind) {
    case Kind::Surface: return surface ? AxisAligned(surface->WorldBounds()) : OrientedBox{center};
    case Kind::Box: {
        OrientedBox box{center};
        for (int i = 0; i < 3; ++i) {
            box.halfExtents[i] = glm::length(halfAxes[i]);
            if (box.halfExtents[i] > 0)
                box.axes[i] = halfAxes[i] / box.halfExtents[i];
        }
        return box;
    }
    case Kind::Capsule: {
        const DVec3 along = end - start;
        const double length = glm::length(along);
        OrientedBox box{(start + end) / 2.0, DVec3(length / 2 + radius, radius, radius)};
        if (length > 0) {
            const DVec3 u = along / length;
            const DVec3 helper = std::abs(u.y) < 0.9 ? DVec3(0, 1, 0) : DVec3(1, 0, 0);
            const DVec3 v = glm::normalize(glm::cross(u, helper));
            box.axes = {u, v, glm::cross(u, v)};
        }
        return box;
    }
    }
    return {};
}

bool Overlap(const Solid& a, const PlacedMesh* surfaceA, const Solid& b, const PlacedMesh* surfaceB) {
    if (a.kind == Kind::Surface || b.kind == Kind::Surface) {
        if (a.kind != Kind::Surface)
            return Overlap(b, surfaceB, a, surfaceA);
        if (!surfaceA)
            return false;
        if (b.kind == Kind::Surface)
            return surfaceB && surfaceA->WorldBounds().Intersects(surfaceB->WorldBounds());
        return surfaceA->Overlaps(b.Enclosure(surfaceB), false);
    }
    if (a.kind == Kind::Box)
        return b.kind == Kind::Box ? BoxesOverlap(a, b) : CapsuleTouchesBox(b, a);
    return b.kind == Kind::Box ? CapsuleTouchesBox(a, b) : CapsulesOverlap(a, b);
}

}  // namespace plinth::inline engine
