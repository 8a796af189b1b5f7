#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/Triangle.h"

#include <memory>
#include <vector>

namespace plinth::inline engine {

class CollisionMesh;

/// A collision mesh at a place in the world, under any scale, shear or mirror.
class PlacedMesh {
public:
    struct Hit : Contact {
        std::size_t triangle = 0;
    };

    PlacedMesh(std::shared_ptr<const CollisionMesh> mesh, const Mat4& localToWorld);

    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return mesh; }
    Bounds WorldBounds() const;
    /// The nearest hit. A sphere that starts out overlapping a face that it moves towards hits nothing.
    std::optional<Hit> Cast(const Sweep& sweep) const;
    /// The first hit of a ray that the search comes to, which need not be the nearest: for a caller that only asks
    /// whether the way is clear, a search that ends there is much shorter.
    std::optional<Hit> CastAny(const Sweep& ray) const;
    /// With `filled`, everything within the mesh's bounds counts as part of it.
    bool Overlaps(const OrientedBox& box, bool filled) const;

private:
    /// Visits, in world space, the triangles near the path of a box whose half axes are the columns of `reach`, until
    /// `visit` returns false.
    template <class Visit>
    void Search(const Sweep& path, const glm::dmat3& reach, Visit visit) const;
    /// A triangle of the mesh in world space, its corners in the order in which its front faces the world.
    Triangle Place(std::size_t index) const;

    std::shared_ptr<const CollisionMesh> mesh;
    glm::dmat3 toWorld;
    DVec3 position;
    /// None when a scale of zero has flattened the mesh.
    std::optional<glm::dmat3> toLocal;
    bool mirrored = false;
    /// All the triangles of a mesh without a search tree, in world space.
    std::vector<Triangle> placed;
};

}  // namespace plinth::inline engine
