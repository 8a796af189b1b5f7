#pragma once

#include "sample/model/Building.h"

namespace plinth::sample {

/// Two lines of flats that mirror each other across a stair core.
struct Pair {
    RoomType type;
    int floors = 0;
    /// The left line stands on an open ground floor.
    bool onPilotis = false;
};

// The forms that apartment buildings take. Lines are numbered from the left of the front.

/// Pairs side by side. `place` is the middle of the front.
std::vector<Stack> Slab(Place place, const std::vector<Pair>& pairs);

/// Which end of a building, as seen on the plan with its front to the south.
enum class End { Left = -1, Right = 1 };

/// A slab with a wing behind one end, facing outwards.
std::vector<Stack> LShape(Place place, const std::vector<Pair>& front, End end, const std::vector<Pair>& wing);

/// Four lines round one core: two in front, crowned by duplexes, and one facing each side. `place` is its middle.
std::vector<Stack> Tower(Place place, const RoomType& sides, int floors);

/// Gives the stacks their units, with ids, supply kinds and prices.
Building MakeBuilding(int complexId, int number, std::vector<Stack> stacks);

}  // namespace plinth::sample
