#pragma once

#include "engine/math/Color.h"
#include "sample/model/Grounds.h"

#include <array>

namespace plinth::sample {

/// A building of the surroundings.
struct TownBuilding {
    int id = 0;
    Footprint footprint;
    int floors = 1;
    std::string use;
    /// It belongs to an apartment complex.
    bool isApartment = false;
};

/// Another complex nearby.
struct Neighbour {
    int id = 0;
    std::string name;
    int households = 0;
    std::string approvalDate;
    std::vector<int> buildingIds;
    /// Centred on its buildings. Without patches the complex has no decal.
    Grounds grounds;
};

/// An area of the map, painted over those before it.
struct MapArea {
    Color color;
    Outline outline;
};

/// Everything around a complex.
struct Town {
    static constexpr int Rings = 4;

    /// By distance. Ring 0 lies on the complex's own terrain tile.
    std::array<std::vector<TownBuilding>, Rings> rings;
    std::vector<Neighbour> neighbours;
    std::vector<MapArea> map;
    /// Half the sides of the squares around the origin that hold ring 0, and all rings.
    float innerRadius = 0;
    float outerRadius = 0;

    /// The land rises gently to the north, stays above 0 and becomes hills beyond the last ring.
    float Height(Vec2 point) const;
};

}  // namespace plinth::sample
