#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/physics/Triangle.h"

#include <mutex>

namespace plinth::inline engine {

class TriangleTree;

/// A mesh's triangles as they were at one moment, with a search tree that is built when it is first needed.
/// Safe to query from several threads.
class CollisionMesh {
public:
    /// All colliders of an unchanged mesh share one. Null when the mesh has no triangles or a point that is not finite.
    static std::shared_ptr<const CollisionMesh> Of(const Mesh& mesh);

    /// A mesh of at most this many triangles has no search tree, as trying each triangle of a box is quicker than
    /// walking one: each search tries all of them.
    static constexpr std::size_t MostTrianglesWithoutTree = 12;

    explicit CollisionMesh(const Mesh& mesh);
    ~CollisionMesh();

    const Bounds& LocalBounds() const { return bounds; }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    Triangle TriangleAt(std::size_t index) const;

    /// Receives the triangles that a search cannot rule out, until it returns false.
    struct Visitor {
        virtual bool Visit(std::size_t triangle) = 0;

    protected:
        ~Visitor() = default;
    };

    /// Searches along the path of a box with half extents `reach`, from `origin` to `origin + direction * length`.
    void Search(DVec3 origin, DVec3 direction, double length, DVec3 reach, Visitor& visitor) const;
    /// Builds the search tree now, if searches will need one.
    void Prepare() const;

private:
    const TriangleTree& Tree() const;

    std::vector<Vec3> positions;
    Indices indices;
    Bounds bounds;
    mutable std::once_flag built;
    mutable std::unique_ptr<TriangleTree> tree;
};

}  // namespace plinth::inline engine
