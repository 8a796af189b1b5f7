/*
 * Answers questions about a building's floors, households and units by searching its stacks and
 * units.
 */
#include "sample/model/Building.h"

namespace plinth::sample {

int Building::Floors() const {
    return std::ranges::max_element(stacks, {}, &Stack::lastFloor)->lastFloor;
}

int Building::Households() const {
    return int(std::ranges::count_if(units, [](const Unit& unit) { return !unit.name.empty(); }));
}

// The first match counts, and the reference holds as long as `units` is not changed.
Unit& Building::UnitNamed(std::string_view unitName) {
    const auto found = std::ranges::find(units, unitName, &Unit::name);
    if (found == units.end())
        throw std::out_of_range(fmt::format("{} has no {}", name, unitName));
    return *found;
}

}  // namespace plinth::sample
