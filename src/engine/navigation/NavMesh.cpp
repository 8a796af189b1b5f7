/*
 * Holds a walkable surface as one Detour tile and answers where the nearest point on it is, where
 * a step ends, how high the surface lies and which way leads to a goal. FromData lets CheckTile go
 * through the bytes before Detour reads them. Nearest gives a NavPoint, a position with the
 * polygon it lies on, from which the other queries start; polygon 0 stands for none. The queries
 * are const but share Detour's query object and the buffers beside it, so calls on one mesh must
 * not overlap.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/assets/AssetSource.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <array>
#include <cstring>
#include <fmt/format.h>

namespace plinth::inline engine {
namespace {

// Enough for a building's floors; a search that runs out returns the best partial path it has.
constexpr int SearchNodes = 2048, MaxPathPolygons = 256;
// A step of one frame crosses only a few polygons.
constexpr int MaxVisited = 16;
// Metres across that a tile may have.
constexpr float SmallestExtent = 0.01f, LargestExtent = 100'000;

// Detour takes a point as three floats in a row, so this and Out rely on Vec3 keeping x, y and z
// side by side.
const float* In(const Vec3& point) {
    return &point.x;
}
float* Out(Vec3& point) {
    return &point.x;
}

[[noreturn]] void Damaged(std::string_view problem) {
    throw NavMeshError(fmt::format("the navigation data is damaged: {}", problem));
}

bool AllFinite(const float* values, std::size_t count) {
    return std::all_of(values, values + count, [](float value) { return std::isfinite(value); });
}
bool AllFinite(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        float value = 0;
        // Copied out because the bytes need not be aligned for a float.
        std::memcpy(&value, bytes + i * sizeof value, sizeof value);
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

/// The bytes of `count` items, padded as Detour lays them out.
template <class T>
std::size_t Section(std::int64_t count) {
    // Rounds up to a multiple of 4: 5 bytes take 8, and 8 stay 8.
    return (sizeof(T) * std::size_t(count) + 3) & ~std::size_t(3);
}

/// Detour reads a tile by the counts in its header, trusting them, and follows its indices unchecked. So before it
/// sees the data, every count must add up to the size and every index must land inside.
void CheckTile(const std::string& data) {
    dtMeshHeader header;
    // Comes first, as the copy below reads a whole header.
    if (data.size() < sizeof header)
        Damaged("it is too short");
    std::memcpy(&header, data.data(), sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC)
        Damaged("it does not start as navigation data does");
    if (header.version != DT_NAVMESH_VERSION)
        Damaged(fmt::format("its format is {}, not {}", header.version, DT_NAVMESH_VERSION));

    const std::int64_t counts[] = {header.polyCount,       header.vertCount,       header.maxLinkCount,
                                   header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                                   header.bvNodeCount,     header.offMeshConCount};
    // Each item takes at least one byte, so no honest count exceeds the size. The limit also keeps
    // the products below from overflowing.
    for (std::int64_t count : counts)
        if (count < 0 || count > std::int64_t(data.size()))
            Damaged("a count is out of range");
    if (header.polyCount == 0 || header.vertCount < 3)
        Damaged("it has no polygons");
    // Off-mesh links are not accepted, so the sum below has no section for them. The loop over the
    // polygons reads one detail record for each.
    if (header.offMeshConCount != 0 || header.detailMeshCount != header.polyCount)
        Damaged("its counts do not match");

    // Lists the sections in the order in which they are walked below. As the sum must match
    // exactly, each of them lies within the data.
    const std::size_t size =
        Section<dtMeshHeader>(1) + Section<float>(3 * std::int64_t(header.vertCount)) +
        Section<dtPoly>(header.polyCount) + Section<dtLink>(header.maxLinkCount) +
        Section<dtPolyDetail>(header.detailMeshCount) + Section<float>(3 * std::int64_t(header.detailVertCount)) +
        Section<unsigned char>(4 * std::int64_t(header.detailTriCount)) + Section<dtBVNode>(header.bvNodeCount);
    if (size != data.size())
        Damaged(fmt::format("it holds {} bytes where its counts need {}", data.size(), size));
    if (!AllFinite(header.bmin, 3) || !AllFinite(header.bmax, 3) || !std::isfinite(header.bvQuantFactor))
        Damaged("its bounds are not numbers");
    // Detour divides by the width of the tile and quantizes positions within it to 16 bits.
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = header.bmax[axis] - header.bmin[axis];
        // Written as a negated condition so that NaN is refused too. With a factor of 10, an
        // extent of 100 gives 1,000 and passes, while 10,000 gives 100,000 and does not. Only the
        // height may be 0, as for a flat floor.
        if (!(extent >= 0 && extent <= LargestExtent && extent * header.bvQuantFactor <= 65535) ||
            (axis != 1 && extent < SmallestExtent))
            Damaged("its bounds are out of range");
    }

    const char* at = data.data() + Section<dtMeshHeader>(1);
    // Returns where a section begins and steps past it, so the calls must keep the order of the
    // layout.
    const auto take = [&](std::size_t bytes) { return std::exchange(at, at + bytes); };
    const char* verts = take(Section<float>(3 * std::int64_t(header.vertCount)));
    const char* polys = take(Section<dtPoly>(header.polyCount));
    // Stepped over unchecked, because Detour fills in the links itself when it lays out the tile.
    take(Section<dtLink>(header.maxLinkCount));
    const char* details = take(Section<dtPolyDetail>(header.detailMeshCount));
    const char* detailVerts = take(Section<float>(3 * std::int64_t(header.detailVertCount)));
    const char* detailTris = take(Section<unsigned char>(4 * std::int64_t(header.detailTriCount)));
    const char* nodes = take(Section<dtBVNode>(header.bvNodeCount));

    if (!AllFinite(verts, 3 * std::size_t(header.vertCount)) ||
        !AllFinite(detailVerts, 3 * std::size_t(header.detailVertCount)))
        Damaged("a vertex is not a number");

    for (int i = 0; i < header.polyCount; ++i) {
        dtPoly poly;
        std::memcpy(&poly, polys + i * sizeof(dtPoly), sizeof poly);
        // Limits the vertex count before the loop below uses it to index the polygon's fixed
        // arrays.
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON || poly.getType() != DT_POLYTYPE_GROUND)
            Damaged("a polygon is malformed");
        for (int k = 0; k < poly.vertCount; ++k) {
            // 0 marks an edge without a neighbour, a set DT_EXT_LINK one that faces another tile;
            // otherwise it is the polygon's index plus 1. Of 10 polygons, 10 means the last and 11
            // is refused.
            const unsigned neighbour = poly.neis[k];
            if (poly.verts[k] >= header.vertCount ||
                (neighbour != 0 && !(neighbour & DT_EXT_LINK) && int(neighbour) - 1 >= header.polyCount))
                Damaged("a polygon refers outside the mesh");
        }

        dtPolyDetail detail;
        std::memcpy(&detail, details + i * sizeof(dtPolyDetail), sizeof detail);
        // Added in 64 bits, so a huge base cannot wrap round to a small sum.
        if (std::int64_t(detail.vertBase) + detail.vertCount > header.detailVertCount ||
            std::int64_t(detail.triBase) + detail.triCount > header.detailTriCount)
            Damaged("a polygon's heights lie outside the mesh");
        // A corner counts the polygon's own vertices first and then its detail vertices: with 4
        // and 2, it may be 0 to 5. Each triangle takes four bytes, of which the first three are
        // corners.
        for (unsigned t = 0; t < detail.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (int(std::uint8_t(detailTris[(detail.triBase + t) * 4 + k])) >= poly.vertCount + detail.vertCount)
                    Damaged("a polygon's heights refer outside it");
    }

    for (int i = 0; i < header.bvNodeCount; ++i) {
        dtBVNode node;
        std::memcpy(&node, nodes + i * sizeof(dtBVNode), sizeof node);
        // From 0 up it is the index of a polygon. A negative value says how many nodes to jump
        // ahead when a branch is passed over, which may be no more than the tree has.
        if (node.i >= header.polyCount || node.i < -header.bvNodeCount)
            Damaged("its search tree refers outside the mesh");
    }
}

}  // namespace

// Keeps the mesh, its query and the buffers for results together, so that they live and end as one
// and queries need not allocate those buffers.
struct NavMesh::Detour {
    explicit Detour(std::string bytes) : data(std::move(bytes)) {
        // Only polygons that carry this flag take part in searches and steps.
        filter.setIncludeFlags(WalkableFlag);
        filter.setExcludeFlags(0);
    }
    ~Detour() {
        // The query points into the mesh, so it goes first. Both may be null when allocation
        // failed, which Detour's functions accept.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    std::string data;  // The mesh works in it, so it stays as long as the mesh.
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;
    std::array<dtPolyRef, MaxPathPolygons> path{};
    std::array<float, 3 * MaxCorners> corners{};
    std::array<dtPolyRef, MaxVisited> visited{};
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour(std::move(detour)) {}
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::FromData(std::string data) {
    CheckTile(data);
    auto detour = std::make_unique<Detour>(std::move(data));
    if (!detour->mesh || !detour->query)
        throw std::bad_alloc();
    // Taken only after the string has reached its final place, as moving a string may move its
    // bytes.
    auto* bytes = reinterpret_cast<unsigned char*>(detour->data.data());
    // The flags of 0 leave the bytes in the string's ownership; Detour would otherwise free them.
    if (dtStatusFailed(detour->mesh->init(bytes, int(detour->data.size()), 0)))
        Damaged("its tile cannot be laid out");
    if (dtStatusFailed(detour->query->init(detour->mesh, SearchNodes)))
        throw std::bad_alloc();
    return std::shared_ptr<NavMesh>(new NavMesh(std::move(detour)));
}

std::shared_ptr<NavMesh> NavMesh::Load(AssetSource& source, const std::string& path) {
    try {
        return FromData(source.Read(path));
    } catch (const NavMeshError& error) {
        // Puts the path in front of the problem. Only damaged data is translated; errors from
        // reading pass through as they are.
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

// `reach` is how far to look from the point along each axis, to either side. Detour also reports
// success when nothing lies within it, so the polygon is what tells.
std::optional<NavPoint> NavMesh::Nearest(Vec3 point, Vec3 reach) const {
    NavPoint found;
    dtPolyRef polygon = 0;
    if (!IsFinite(point) ||
        dtStatusFailed(
            detour->query->findNearestPoly(In(point), In(reach), &detour->filter, &polygon, Out(found.position))) ||
        polygon == 0)
        return std::nullopt;
    found.polygon = polygon;
    return found;
}

// Follows the surface towards `to` and stays within its edges. When the step cannot be made, the
// start comes back unchanged, so the caller still has a usable point.
NavPoint NavMesh::MoveAlong(const NavPoint& from, Vec3 to) const {
    if (from.polygon == 0 || !IsFinite(to))
        return from;
    NavPoint reached;
    int visited = 0;
    if (dtStatusFailed(detour->query->moveAlongSurface(dtPolyRef(from.polygon), In(from.position), In(to),
                                                       &detour->filter, Out(reached.position), detour->visited.data(),
                                                       &visited, MaxVisited)) ||
        visited == 0)
        return from;
    // The polygons are listed in the order they are crossed, so the last one holds the end of the
    // step.
    reached.polygon = detour->visited[std::size_t(visited - 1)];
    // Detour does not fit the end of the step to the surface's height, so it is looked up. If that
    // fails, the height from the step stays.
    if (const auto height = HeightAt(reached))
        reached.position.y = *height;
    return reached;
}

std::optional<float> NavMesh::HeightAt(const NavPoint& point) const {
    float height = 0;
    if (point.polygon == 0 ||
        dtStatusFailed(detour->query->getPolyHeight(dtPolyRef(point.polygon), In(point.position), &height)))
        return std::nullopt;
    return height;
}

// Works in two stages: first the chain of polygons from start to goal, then the corners of the
// shortest line through that chain. `corners` is emptied first, so it holds no old path when the
// result is None.
PathStatus NavMesh::FindPath(const NavPoint& from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    const std::optional<NavPoint> goal = Nearest(to);
    if (from.polygon == 0 || !goal)
        return PathStatus::None;

    int polygons = 0;
    const dtStatus found =
        detour->query->findPath(dtPolyRef(from.polygon), dtPolyRef(goal->polygon), In(from.position),
                                In(goal->position), &detour->filter, detour->path.data(), &polygons, MaxPathPolygons);
    if (dtStatusFailed(found) || polygons == 0)
        return PathStatus::None;

    const dtPolyRef last = detour->path[std::size_t(polygons - 1)];
    // Either sign means that the goal was not reached: Detour says so, or the chain stops at
    // another polygon, as when it fills the buffer.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || last != goal->polygon;
    Vec3 end = goal->position;
    // The path then leads to the point of the last polygon that is closest to the goal.
    if (partial)
        detour->query->closestPointOnPoly(last, In(goal->position), Out(end), nullptr);

    int count = 0;
    // Gives at most MaxCorners corners, counted from the start. Complete speaks of the chain of
    // polygons, so a very winding path may need another search further on.
    if (dtStatusFailed(detour->query->findStraightPath(In(from.position), In(end), detour->path.data(), polygons,
                                                       detour->corners.data(), nullptr, nullptr, &count, MaxCorners)))
        return PathStatus::None;
    for (int i = 0; i < count; ++i)
        corners.emplace_back(detour->corners[std::size_t(3 * i)], detour->corners[std::size_t(3 * i + 1)],
                             detour->corners[std::size_t(3 * i + 2)]);
    return partial ? PathStatus::Partial : PathStatus::Complete;
}

}  // namespace plinth::inline engine
