#pragma once

#include "sample/model/Plan.h"
#include "sample/model/RoomType.h"

#include <optional>

namespace plinth::sample {

constexpr float FloorHeight = 3;

/// Flats of one type on top of each other, or a stair core.
struct Stack {
    RoomType type;
    Footprint footprint;
    /// The last two digits of its units' numbers; 0 for a core, which has no units.
    int line = 0;
    int firstFloor = 1;
    int lastFloor = 1;
    /// Left and right of the plan are swapped.
    bool mirrored = false;

    bool IsCore() const { return line == 0; }
};

/// How the placements of a unit name it and turn its plan. All forms give the same result.
enum class PlacementForm { Plain, AngleFromFacing, FlippedInDepth, ThreePartKey, TwoPartKey };

/// One flat, or a blank place of room type 0. Prices are in units of 10,000 won.
struct Unit {
    /// 0 for a unit that is known by its number alone.
    int id = 0;
    /// "301호"; empty for a blank place.
    std::string name;
    /// Index into its building's stacks.
    int stack = 0;
    int floor = 1;
    /// Empty for a unit without extra data.
    std::string supplyKind;
    /// None for a unit that the price lists leave out.
    std::optional<int> price;
    PlacementForm placement = PlacementForm::Plain;
};

/// An apartment building, in the coordinates of its complex, with its lowest floor at height 0.
struct Building {
    int id = 0;
    /// "101동".
    std::string name;
    std::vector<Stack> stacks;
    std::vector<Unit> units;
    bool hasRoofTops = true;

    int Floors() const;
    /// Blank places do not count.
    int Households() const;
    const Stack& StackOf(const Unit& unit) const { return stacks[unit.stack]; }
    /// Throws `std::out_of_range` when there is none of that name.
    Unit& UnitNamed(std::string_view unitName);
};

}  // namespace plinth::sample
