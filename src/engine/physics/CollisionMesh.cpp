#include "engine/physics/CollisionMesh.h"

#include "engine/physics/Segment.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace plinth::inline engine {

namespace {

// Trying every triangle of a box is quicker than walking a tree.
constexpr std::size_t MostTrianglesWithoutTree = 12;
// Compact nodes have a limited number of bits for the triangle.
constexpr std::size_t MostTrianglesWithCompactNodes = std::size_t{1} << (31 - MAX_NUM_PARTS_IN_BITS);
// Keeps rounding from cutting off a hit on the very edge of the bounds.
constexpr double SearchMargin = 1e-4;

struct SharedCollisionMesh : MeshCache {
    std::weak_ptr<const CollisionMesh> mesh;
    std::uint64_t version = 0;
};

struct LeafCallback : btNodeOverlapCallback {
    explicit LeafCallback(CollisionMesh::Visitor& visitor) : visitor(visitor) {}
    void processNode(int, int triangle) override { visitor.Visit(triangle); }

    CollisionMesh::Visitor& visitor;
};

/// Drawing has emptied the caches since the last frame's rays; this way the misses overlap.
void Prefetch(std::span<const std::byte> bytes) {
    constexpr std::size_t CacheLine = 64;
    for (std::size_t at = 0; at < bytes.size(); at += CacheLine)
        __builtin_prefetch(&bytes[at]);
}

}  // namespace

std::shared_ptr<const CollisionMesh> CollisionMesh::Of(const Mesh& mesh) {
    auto& cache = mesh.Cache<SharedCollisionMesh>();
    if (auto shared = cache.mesh.lock(); shared && cache.version == mesh.Version())
        return shared;
    if (mesh.TriangleCount() == 0 || !std::ranges::all_of(mesh.Positions(), IsFinite<Vec3>))
        return nullptr;

    auto fresh = std::make_shared<const CollisionMesh>(mesh);
    cache.mesh = fresh;
    cache.version = mesh.Version();
    return fresh;
}

CollisionMesh::CollisionMesh(const Mesh& mesh)
    : positions(mesh.Positions()), indices(mesh.Triangles()), bounds(mesh.LocalBounds()) {}

CollisionMesh::~CollisionMesh() = default;

Triangle CollisionMesh::TriangleAt(std::size_t index) const {
    const std::uint32_t* corner = &indices[index * 3];
    return {{positions[corner[0]], positions[corner[1]], positions[corner[2]]}};
}

void CollisionMesh::Search(DVec3 origin, DVec3 direction, double length, DVec3 reach, Visitor& visitor) const {
    reach += SearchMargin;
    const Segment path =
        Segment{origin, direction, 0, length}.Clipped(DVec3(bounds.min) - reach, DVec3(bounds.max) + reach);
    if (path.Empty())
        return;

    if (TriangleCount() <= MostTrianglesWithoutTree) {
        Prefetch(std::as_bytes(std::span(indices)));
        Prefetch(std::as_bytes(std::span(positions)));
        for (std::size_t i = 0; i < TriangleCount(); ++i)
            visitor.Visit(i);
        return;
    }

    LeafCallback callback(visitor);
    const DVec3 from = path.At(path.start), to = path.At(path.end);
    // Along an axis, as every ray to the ground is, the path is itself a box, and those are compared in integers.
    if ((from.x != to.x) + (from.y != to.y) + (from.z != to.z) <= 1)
        Tree().reportAabbOverlappingNodex(&callback, ToBullet(glm::min(from, to) - reach),
                                          ToBullet(glm::max(from, to) + reach));
    else
        Tree().reportBoxCastOverlappingNodex(&callback, ToBullet(from), ToBullet(to), ToBullet(-reach),
                                             ToBullet(reach));
}

void CollisionMesh::Prepare() const {
    if (TriangleCount() > MostTrianglesWithoutTree)
        Tree();
}

const btOptimizedBvh& CollisionMesh::Tree() const {
    std::call_once(built, [&] {
        btIndexedMesh source;
        source.m_numTriangles = int(TriangleCount());
        source.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        source.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        source.m_numVertices = int(positions.size());
        source.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
        source.m_vertexStride = sizeof(Vec3);
        source.m_vertexType = PHY_FLOAT;
        btTriangleIndexVertexArray triangles;
        triangles.addIndexedMesh(source);

        tree = std::make_unique<btOptimizedBvh>();
        tree->build(&triangles, TriangleCount() <= MostTrianglesWithCompactNodes, ToBullet(bounds.min),
                    ToBullet(bounds.max));
    });
    return *tree;
}

}  // namespace plinth::inline engine
