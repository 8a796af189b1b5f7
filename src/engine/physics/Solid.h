#pragma once

#include "engine/physics/Triangle.h"

namespace plinth::inline engine {

class PlacedMesh;

/// A collider's volume in the world, as trigger overlaps see it. A box may be turned and scaled; a capsule is the set
/// of points within `radius` of a segment, and a sphere is a capsule whose ends meet. Anything else is the surface of
/// its mesh.
struct Solid {
    enum class Kind { Surface, Box, Capsule };

    static Solid Box(DVec3 center, const glm::dmat3& halfAxes) {
        return {.kind = Kind::Box, .center = center, .halfAxes = halfAxes};
    }
    static Solid Capsule(DVec3 start, DVec3 end, double radius) {
        return {.kind = Kind::Capsule, .start = start, .end = end, .radius = radius};
    }

    /// A box that holds it; for a surface, that of its mesh.
    OrientedBox Enclosure(const PlacedMesh* surface) const;

    Kind kind = Kind::Surface;
    DVec3 center;
    /// Columns from the centre to the middle of three faces.
    glm::dmat3 halfAxes{0};
    DVec3 start, end;
    double radius = 0;
};

/// Whether two volumes share a point; touching counts. A surface is given by its mesh. Two surfaces, and a surface
/// with a capsule, are compared through the box around the one that is not a mesh or, for two meshes, each other's
/// bounds.
bool Overlap(const Solid& a, const PlacedMesh* surfaceA, const Solid& b, const PlacedMesh* surfaceB);

}  // namespace plinth::inline engine
