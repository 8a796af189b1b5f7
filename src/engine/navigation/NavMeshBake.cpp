/*
 * Bakes triangles into the bytes of a Detour navigation mesh by way of Recast. Triangles become
 * solid spans on a grid, filters settle which spans can be stood on, and the open space above them
 * is shrunk by the walker's radius, split into regions, outlined and cut into polygons. Each stage
 * reads what earlier ones left in `Scratch`, so their order matters, and `Check` turns a failed
 * stage into a `NavMeshError`. Last, the polygons get their flags and Detour packs them into one
 * block.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/math/Shapes.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>
#include <numeric>

namespace plinth::inline engine {
namespace {

// Spans keep their heights in 13 bits, so a tall scene needs coarser steps up.
constexpr float MostHeightSteps = 8000;
// Regions smaller than this many cells are specks left between furniture; smaller ones merge into their neighbours.
constexpr int SmallestRegion = 8 * 8, MergedRegion = 20 * 20;
// `LongestEdge` is in world units and is divided by the cell size below; `EdgeError` is in cells
// already, as Recast takes it.
constexpr float LongestEdge = 12, EdgeError = 1.3f;
constexpr float DetailSpacingCells = 6, DetailErrorCells = 1;

/// Recast's scratch structures, freed however the bake ends.
struct Scratch {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    ~Scratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// `step` finishes the sentence of the message, so it has to read on after "while".
void Check(bool succeeded, const char* step) {
    if (!succeeded)
        throw NavMeshError(fmt::format("baking the navigation mesh failed while {}", step));
}

// Gives all the triangles one area, without the slope test that floors get. With `RC_NULL_AREA`
// they fill space but offer nothing to stand on.
void Rasterize(rcContext& context, std::span<const Vec3> triangles, unsigned char area, rcHeightfield& solid,
               int climb) {
    const int count = int(triangles.size() / 3);
    std::vector<unsigned char> areas(std::size_t(count), area);
    // Recast reads the points as one run of floats, so `Vec3` has to be exactly x, y and z without
    // padding.
    Check(rcRasterizeTriangles(&context, &triangles.data()->x, areas.data(), count, solid, climb),
          "rasterizing triangles");
}

}  // namespace

std::string BakeNavMesh(std::span<const Vec3> floors, std::span<const Vec3> obstacles,
                        const NavMeshBakeSettings& settings) {
    if (floors.size() < 3)
        throw NavMeshError("there are no floors to walk on");
    // Points left over after the last whole triangle are dropped: 7 points become 6.
    floors = floors.first(floors.size() / 3 * 3);
    obstacles = obstacles.first(obstacles.size() / 3 * 3);

    Bounds bounds = Bounds::Of(floors);
    for (Vec3 point : obstacles)
        bounds.Encapsulate(point);
    const float reachUp = settings.agentHeight + settings.agentClimb;
    // A level floor alone would give a box without height. The top is raised to leave room for a
    // walker and one step: 1.8 + 0.3 = 2.1 above the lowest point by default.
    bounds.max.y = std::max(bounds.max.y, bounds.min.y + reachUp);

    rcConfig config{};
    config.cs = settings.cellSize;
    // With steps of 0.01, scenes up to 80 high keep them; one 100 high gets 100 / 8000 = 0.0125.
    config.ch = std::max(settings.cellHeight, bounds.Size().y / MostHeightSteps);
    config.walkableSlopeAngle = settings.maxSlope;
    // Rounding goes against the walker, height and radius up and climb down, so the grid does not
    // allow more than the settings. A radius of 0.42 on cells of 0.1 takes 5 cells; a climb of
    // 0.125 on steps of 0.01 gives 12.
    config.walkableHeight = int(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = int(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = int(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = int(LongestEdge / config.cs);
    config.maxSimplificationError = EdgeError;
    config.minRegionArea = SmallestRegion;
    config.mergeRegionArea = MergedRegion;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = DetailSpacingCells * config.cs;
    config.detailSampleMaxError = DetailErrorCells * config.ch;
    for (int axis = 0; axis < 3; ++axis) {
        config.bmin[axis] = bounds.min[axis];
        config.bmax[axis] = bounds.max[axis];
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    Scratch scratch;
    Check(rcCreateHeightfield(&context, *scratch.solid, config.width, config.height, config.bmin, config.bmax,
                              config.cs, config.ch),
          "making the height field");

    // Floors steeper than the limit are obstacles too.
    std::vector<unsigned char> floorAreas(floors.size() / 3, RC_NULL_AREA);
    // Recast wants indices, but these triangles share no points, so each point stands for itself:
    // 0, 1, 2 and so on.
    std::vector<int> corners(floors.size());
    std::iota(corners.begin(), corners.end(), 0);
    // Marks the triangles that are level enough and leaves the others untouched, which is why the
    // areas start as `RC_NULL_AREA`.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, &floors.data()->x, int(floors.size()), corners.data(),
                            int(floorAreas.size()), floorAreas.data());
    Check(rcRasterizeTriangles(&context, &floors.data()->x, floorAreas.data(), int(floorAreas.size()), *scratch.solid,
                               config.walkableClimb),
          "rasterizing the floors");
    // An empty span has no first point whose address `Rasterize` could pass on.
    if (!obstacles.empty())
        Rasterize(context, obstacles, RC_NULL_AREA, *scratch.solid, config.walkableClimb);

    // This filter marks low steps as walkable while the next two take marks away. It has to come
    // first, or it could open again what the ledge filter closed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *scratch.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *scratch.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *scratch.solid);

    Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *scratch.solid,
                                    *scratch.compact),
          "compacting the height field");
    // Pulls the edges in by the radius, so that the mesh shows where the walker's centre may go.
    // With a radius of 5 cells, a passage 9 cells wide disappears.
    Check(rcErodeWalkableArea(&context, config.walkableRadius, *scratch.compact), "keeping clear of edges");
    // The regions are grown from these distances, so this must come before them.
    Check(rcBuildDistanceField(&context, *scratch.compact), "measuring distances to edges");
    // The 0 is the border: a mesh of a single tile has no neighbours to share a margin with.
    Check(rcBuildRegions(&context, *scratch.compact, 0, config.minRegionArea, config.mergeRegionArea),
          "dividing the floors into regions");
    Check(rcBuildContours(&context, *scratch.compact, config.maxSimplificationError, config.maxEdgeLen,
                          *scratch.contours),
          "tracing outlines");
    Check(rcBuildPolyMesh(&context, *scratch.contours, config.maxVertsPerPoly, *scratch.polygons), "making polygons");
    Check(rcBuildPolyMeshDetail(&context, *scratch.polygons, *scratch.compact, config.detailSampleDist,
                                config.detailSampleMaxError, *scratch.detail),
          "fitting heights");

    rcPolyMesh& mesh = *scratch.polygons;
    if (mesh.npolys == 0)
        throw NavMeshError("no floor is wide and high enough to walk on");
    std::vector<unsigned short> flags(std::size_t(mesh.npolys), 0);
    // Recast describes polygons by area, but Detour's query filter goes by flags. A polygon left
    // at 0 matches no flag that a query could ask for.
    for (int i = 0; i < mesh.npolys; ++i)
        if (mesh.areas[i] == RC_WALKABLE_AREA)
            flags[std::size_t(i)] = NavMesh::WalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = flags.data();
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = scratch.detail->meshes;
    params.detailVerts = scratch.detail->verts;
    params.detailVertsCount = scratch.detail->nverts;
    params.detailTris = scratch.detail->tris;
    params.detailTriCount = scratch.detail->ntris;
    // The walker's size goes in as world units here, not as the cell counts in `config`. The
    // vertices stay in grid steps, and `bmin`, `cs` and `ch` turn them back into positions.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size), "writing the mesh; it may have too many vertices");
    std::string bytes(reinterpret_cast<const char*>(data), std::size_t(size));
    // Detour allocated the block, so it is released with `dtFree`, after the bytes are copied.
    dtFree(data);
    return bytes;
}

}  // namespace plinth::inline engine
