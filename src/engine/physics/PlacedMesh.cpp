/*
 * Answers casts and overlap tests against a mesh under an arbitrary transform. The path is taken
 * into the mesh's local space to find candidate triangles, but each candidate is tested in world
 * space, so distances, points and normals need no conversion back. Search does this for Cast,
 * CastAny and Overlaps, whose callbacks decide through their return value whether it goes on.
 */
#include "engine/physics/PlacedMesh.h"

#include "engine/physics/CollisionMesh.h"

namespace plinth::inline engine {

namespace {

// Lets a lambda serve as the mesh's virtual visitor; returning false ends the search.
template <class Function>
struct FunctionVisitor final : CollisionMesh::Visitor {
    explicit FunctionVisitor(Function function) : function(function) {}
    bool Visit(std::size_t triangle) override { return function(triangle); }

    Function function;
};

}  // namespace

PlacedMesh::PlacedMesh(std::shared_ptr<const CollisionMesh> mesh, const Mat4& localToWorld)
    : mesh(std::move(mesh)), toWorld(localToWorld), position(localToWorld[3]) {
    // A negative determinant means a mirror, which reverses the winding of the triangles. A zero
    // one means there is no inverse, so toLocal stays empty.
    const double determinant = glm::determinant(toWorld);
    mirrored = determinant < 0;
    if (determinant != 0)
        toLocal = glm::inverse(toWorld);

    // Every search of a small mesh tries all its triangles, so each is placed once here rather than in every search.
    if (this->mesh->TriangleCount() <= CollisionMesh::MostTrianglesWithoutTree) {
        placed.reserve(this->mesh->TriangleCount());
        for (std::size_t i = 0; i < this->mesh->TriangleCount(); ++i)
            placed.push_back(Place(i));
    }
}

Triangle PlacedMesh::Place(std::size_t index) const {
    Triangle triangle = mesh->TriangleAt(index);
    for (DVec3& corner : triangle.corners)
        corner = toWorld * corner + position;
    // Swapping two corners undoes the reversal, so the front faces stay in front.
    if (mirrored)
        std::swap(triangle.corners[1], triangle.corners[2]);
    return triangle;
}

Bounds PlacedMesh::WorldBounds() const {
    Mat4 matrix(toWorld);
    matrix[3] = Vec4(position, 1);
    return mesh->LocalBounds().Transformed(matrix);
}

template <class Visit>
void PlacedMesh::Search(const Sweep& path, const glm::dmat3& reach, Visit visit) const {
    FunctionVisitor visitor(
        [&](std::size_t index) { return placed.empty() ? visit(Place(index), index) : visit(placed[index], index); });

    // A flattened mesh has no local space to search in, so all its triangles are tried.
    if (!toLocal) {
        for (std::size_t i = 0; i < mesh->TriangleCount() && visitor.Visit(i); ++i) {
        }
        return;
    }

    // The direction is deliberately not normalised again, so the length stays in world units.
    // Under a scale of 2 it becomes 0.5 long, and a length of 10 covers 5 local units.
    mesh->Search(*toLocal * (path.origin - position), *toLocal * path.direction, path.length, ReachOf(*toLocal * reach),
                 visitor);
}

std::optional<PlacedMesh::Hit> PlacedMesh::Cast(const Sweep& sweep) const {
    std::optional<Hit> nearest;
    Search(sweep, glm::dmat3(sweep.radius), [&](const Triangle& triangle, std::size_t index) {
        const auto contact = sweep.radius > 0 ? triangle.CastSphere(sweep) : triangle.CastRay(sweep);
        if (contact && (!nearest || contact->distance < nearest->distance))
            nearest = Hit{*contact, index};
        return true;
    });
    // A sphere's contact at distance 0 is the nearest possible, so it also hides faces farther on.
    return nearest && nearest->distance > 0 ? nearest : std::nullopt;
}

std::optional<PlacedMesh::Hit> PlacedMesh::CastAny(const Sweep& ray) const {
    std::optional<Hit> first;
    // A ray's contacts are never at distance 0, so the first is a hit as surely as the nearest would be.
    Search(ray, glm::dmat3(0), [&](const Triangle& triangle, std::size_t index) {
        if (const auto contact = triangle.CastRay(ray))
            first = Hit{*contact, index};
        return !first;
    });
    return first;
}

bool PlacedMesh::Overlaps(const OrientedBox& box, bool filled) const {
    // Catches a box that lies wholly inside and so touches no triangle.
    if (filled && toLocal && mesh->LocalBounds().Contains(*toLocal * (box.center - position)))
        return true;

    bool overlaps = false;
    Search({.origin = box.center}, box.HalfAxes(), [&](const Triangle& triangle, std::size_t) {
        overlaps = triangle.Overlaps(box);
        return !overlaps;
    });
    return overlaps;
}

}  // namespace plinth::inline engine
