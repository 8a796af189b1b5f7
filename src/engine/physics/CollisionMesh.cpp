#include "engine/physics/CollisionMesh.h"

#include "engine/physics/Segment.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace plinth::inline engine {

namespace {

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
    void processNode(int, int triangle) override { goesOn = goesOn && visitor.Visit(triangle); }

    CollisionMesh::Visitor& visitor;
    bool goesOn = true;
};

/// Drawing has emptied the caches since the last frame's rays; this way the misses overlap.
void Prefetch(std::span<const std::byte> bytes) {
    constexpr std::size_t CacheLine = 64;
    for (std::size_t at = 0; at < bytes.size(); at += CacheLine)
        __builtin_prefetch(&bytes[at]);
}

/// Tests many boxes against one path: first against the box around the path, which rules out most, then by where the
/// path enters and leaves them. The rounding of its products is far within the margin of the search.
class Crossing {
public:
    Crossing(const Segment& path, DVec3 reach) : path(path), reach(reach) {
        const DVec3 from = path.At(path.start), to = path.At(path.end);
        aroundMin = glm::min(from, to);
        aroundMax = glm::max(from, to);
        for (int i = 0; i < 3; ++i)
            inverse[i] = path.direction[i] != 0 ? 1 / path.direction[i] : 0;
    }

    /// Whether the path comes within `reach` of a box.
    bool Crosses(DVec3 min, DVec3 max) const {
        min -= reach;
        max += reach;
        if (glm::any(glm::lessThan(max, aroundMin)) || glm::any(glm::greaterThan(min, aroundMax)))
            return false;
        double start = path.start, end = path.end;
        for (int i = 0; i < 3; ++i) {
            // Along an axis that the path does not move on, the box around it has already decided.
            if (inverse[i] == 0)
                continue;
            const double toMin = (min[i] - path.origin[i]) * inverse[i], toMax = (max[i] - path.origin[i]) * inverse[i];
            start = std::max(start, std::min(toMin, toMax));
            end = std::min(end, std::max(toMin, toMax));
        }
        return start <= end;
    }

private:
    Segment path;
    DVec3 reach;
    DVec3 aroundMin, aroundMax;
    DVec3 inverse;
};

}  // namespace

/// The library's tree, with a walk along a path that can end at any leaf, where the library's own walks go on to the
/// end: a ray that only asks whether it is blocked stops at its first triangle.
class TriangleTree final : public btOptimizedBvh {
public:
    /// Visits the triangles whose boxes, grown by `reach`, the path crosses, in the library's order.
    void Walk(const Segment& path, DVec3 reach, CollisionMesh::Visitor& visitor) const {
        if (m_useQuantization) {
            // Compared in the integer steps of the boxes, which leaves the path's distances as they were.
            const DVec3 steps = FromBullet(m_bvhQuantization);
            const Crossing crossing(
                {(path.origin - FromBullet(m_bvhAabbMin)) * steps, path.direction * steps, path.start, path.end},
                reach * steps);
            const auto corner = [](const unsigned short* steps) { return DVec3(steps[0], steps[1], steps[2]); };
            WalkNodes(m_quantizedContiguousNodes, visitor, [&](const btQuantizedBvhNode& node) {
                return crossing.Crosses(corner(node.m_quantizedAabbMin), corner(node.m_quantizedAabbMax));
            });
        } else {
            const Crossing crossing(path, reach);
            WalkNodes(m_contiguousNodes, visitor, [&](const btOptimizedBvhNode& node) {
                return crossing.Crosses(FromBullet(node.m_aabbMinOrg), FromBullet(node.m_aabbMaxOrg));
            });
        }
    }

private:
    static bool IsLeaf(const btQuantizedBvhNode& node) { return node.isLeafNode(); }
    static bool IsLeaf(const btOptimizedBvhNode& node) { return node.m_escapeIndex == -1; }
    static int TriangleOf(const btQuantizedBvhNode& node) { return node.getTriangleIndex(); }
    static int TriangleOf(const btOptimizedBvhNode& node) { return node.m_triangleIndex; }
    static int SkipOf(const btQuantizedBvhNode& node) { return node.getEscapeIndex(); }
    static int SkipOf(const btOptimizedBvhNode& node) { return node.m_escapeIndex; }

    /// Nodes are stored depth first; an inner node that the path misses is passed over with all that lies below it.
    template <class Nodes, class Crossed>
    void WalkNodes(const Nodes& nodes, CollisionMesh::Visitor& visitor, const Crossed& crossed) const {
        for (int at = 0; at < m_curNodeIndex;) {
            const auto& node = nodes[at];
            const bool leaf = IsLeaf(node), crosses = crossed(node);
            if (leaf && crosses && !visitor.Visit(TriangleOf(node)))
                return;
            at += leaf || crosses ? 1 : SkipOf(node);
        }
    }
};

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
        for (std::size_t i = 0; i < TriangleCount() && visitor.Visit(i); ++i) {
        }
        return;
    }

    const DVec3 from = path.At(path.start), to = path.At(path.end);
    // Along an axis, as every ray to the ground is, the path is itself a box, and those are compared in integers.
    if ((from.x != to.x) + (from.y != to.y) + (from.z != to.z) <= 1) {
        LeafCallback callback(visitor);
        Tree().reportAabbOverlappingNodex(&callback, ToBullet(glm::min(from, to) - reach),
                                          ToBullet(glm::max(from, to) + reach));
    } else {
        Tree().Walk(path, reach, visitor);
    }
}

void CollisionMesh::Prepare() const {
    if (TriangleCount() > MostTrianglesWithoutTree)
        Tree();
}

const TriangleTree& CollisionMesh::Tree() const {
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

        tree = std::make_unique<TriangleTree>();
        tree->build(&triangles, TriangleCount() <= MostTrianglesWithCompactNodes, ToBullet(bounds.min),
                    ToBullet(bounds.max));
    });
    return *tree;
}

}  // namespace plinth::inline engine
