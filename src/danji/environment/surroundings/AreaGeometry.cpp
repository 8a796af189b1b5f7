/*
 * Sets building shapes down on uneven ground and merges them into larger meshes.
 * `AdjustFloorCoordinates` first gathers the vertical rays of all buildings, casts them in a
 * single batch, and only then moves the points by the hits. `MergeGroups` is filled one building
 * at a time and emptied once through `Take`, keeping merged groups below `VertexLimit`.
 */
#include "danji/environment/surroundings/AreaGeometry.h"

#include "danji/buildings/geometry/TriangleList.h"
#include "danji/core/GroundQueries.h"

namespace plinth::danji {
namespace {

/// Collects vertical rays, one for all the points of a building that stand above each other.
class Soundings {
public:
    explicit Soundings(LayerMask ground) : ground(ground) {}

    /// The ray of each point.
    std::vector<std::size_t> Add(const Polygon& points) {
        std::vector<std::size_t> rays;
        rays.reserve(points.size());
        // Rays are shared only within a building.
        known.clear();
        for (const Vec3& point : points) {
            // With the height set to 0, points above each other have the same key. The size of
            // `commands` is the index the new ray is about to get.
            const auto [entry, isNew] = known.try_emplace(WithY(point, 0), commands.size());
            if (isNew)
                commands.push_back({.ray = RayFromAbove(point), .layers = ground});
            rays.push_back(entry->second);
        }
        return rays;
    }

    std::vector<RaycastHit> Cast() const { return Physics::RaycastBatch(commands); }

private:
    LayerMask ground;
    std::vector<RaycastCommand> commands;
    std::unordered_map<Vec3, std::size_t, Vec3Hash> known;
};

void Drop(Polygon& points, std::span<const std::size_t> rays, std::span<const RaycastHit> hits) {
    const float floorY = Bounds::Of(points).min.y;
    float topGround = -Infinity;
    for (const std::size_t ray : rays)
        topGround = std::max(topGround, hits[ray].point.y);

    // Points at the lowest height follow the ground beneath each of them, while the rest rise by
    // the highest ground under the building, so roofs stay level. With a floor at 0, a roof at 30
    // and ground at 10 and 12, the floor points go to 10 and 12 and the roof to 42. `floorY` is
    // taken before anything moves.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].y = points[i].y == floorY ? hits[rays[i]].point.y : topGround + points[i].y;
}

}  // namespace

// The result keeps the order and number of `buildings`, which callers use to match shapes to
// records.
std::vector<Polygon> AdjustFloorCoordinates(std::span<const DanjiAroundBuildingsData> buildings, LayerMask ground) {
    std::vector<Polygon> dropped;
    std::vector<std::vector<std::size_t>> rays;
    Soundings soundings(ground);
    for (const DanjiAroundBuildingsData& building : buildings) {
        // An incomplete triangle would shift all that are joined after it.
        const auto points = WholeTriangles(building.Coordinates);
        rays.push_back(soundings.Add(dropped.emplace_back(points.begin(), points.end())));
    }

    const std::vector<RaycastHit> hits = soundings.Cast();
    for (std::size_t i = 0; i < dropped.size(); ++i)
        Drop(dropped[i], rays[i], hits);
    return dropped;
}

void MergeGroups::Add(Polygon building) {
    if (building.empty())
        return;
    if (building.size() >= VertexLimit) {
        singles.push_back({"[AreaBuilding]_NotCombine", std::move(building)});
        return;
    }

    // Truncation goes towards zero: a centre at (250, -30) with cells of 100 falls in cell (2, 0).
    // Cells along the axes are therefore twice as wide, from -100 to 100.
    const Vec2 cell = glm::trunc(XZ(Bounds::Of(building).Center()) / cellSize);
    std::vector<Polygon>& groups = cells[{RoundToInt(cell.x), RoundToInt(cell.y)}];
    // Only the newest group of a cell is tried, and a sum that just reaches the limit already
    // opens another.
    if (groups.empty() || groups.back().size() + building.size() >= VertexLimit)
        groups.emplace_back();
    groups.back().insert(groups.back().end(), building.begin(), building.end());
}

// Callable only on an rvalue, because it moves the shapes out. The index at the end of a name
// tells apart the groups of one cell.
std::vector<BuildingGroup> MergeGroups::Take() && {
    std::vector<BuildingGroup> all = std::move(singles);
    for (auto& [cell, groups] : cells) {
        for (std::size_t i = 0; i < groups.size(); ++i)
            all.push_back(
                {fmt::format("[AreaBuilding]_Combine ({}, {})_{}", cell.first, cell.second, i), std::move(groups[i])});
    }
    return all;
}

}  // namespace plinth::danji
