#pragma once

#include "data/records/DanjiAroundData.h"
#include "engine/scene/LayerMask.h"
#include "engine/util/OrderedMap.h"

#include <span>

namespace plinth::danji {

/// The triangles of each building, dropped onto the colliders of `ground`: its base follows the land, and its roof is
/// level, at its height above the highest land under it. Where there is no land, that is at 0.
std::vector<Polygon> AdjustFloorCoordinates(std::span<const DanjiAroundBuildingsData> buildings, LayerMask ground);

/// Triangles that are drawn as one object.
struct BuildingGroup {
    std::string name;
    Polygon points;
};

/// Joins buildings by the square of the map that their centre lies in, so that a town takes few draws.
class MergeGroups {
public:
    /// No group of several buildings has this many points.
    static constexpr std::size_t VertexLimit = 65536;

    explicit MergeGroups(float cellSize) : cellSize(cellSize) {}

    void Add(Polygon building);
    /// Buildings too large to join, then the groups of each cell.
    std::vector<BuildingGroup> Take() &&;

private:
    using Cell = std::pair<int, int>;
    struct CellHash {
        std::size_t operator()(Cell cell) const { return std::size_t(cell.first) * 65599 + std::size_t(cell.second); }
    };

    float cellSize;
    std::vector<BuildingGroup> singles;
    OrderedMap<Cell, std::vector<Polygon>, CellHash> cells;
};

}  // namespace plinth::danji
