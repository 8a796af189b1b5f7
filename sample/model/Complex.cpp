/*
 * Answers questions about one complex by scanning its vectors, and hands out pointers into them
 * that hold only while those vectors stay unchanged.
 */
#include "sample/model/Complex.h"

namespace plinth::sample {
namespace {

template <class T>
const T* FindById(const std::vector<T>& items, int id) {
    const auto found = std::ranges::find(items, id, &T::id);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::vector<RoomType> Complex::RoomTypes() const {
    std::vector<RoomType> types;
    // The first stack with a given type id supplies the entry; later stacks with that id add
    // nothing.
    for (const Building& building : buildings)
        for (const Stack& stack : building.stacks)
            if ((stack.type.id != 0 || listsUnassignedType) && !FindById(types, stack.type.id))
                types.push_back(stack.type);
    std::ranges::sort(types, {}, &RoomType::id);
    return types;
}

int Complex::Households(const RoomType& type) const {
    int count = 0;
    // A unit without a name does not count, even if its stack has the type asked for.
    for (const Building& building : buildings)
        for (const Unit& unit : building.units)
            count += !unit.name.empty() && building.StackOf(unit).type.id == type.id;
    return count;
}

const Building* Complex::FindBuilding(int buildingId) const {
    return FindById(buildings, buildingId);
}

std::optional<Home> Complex::FindHome(int unitId) const {
    // Unit 11010301 gives building 1,000,000 + 1101 = 1001101, so only that building's units are
    // searched.
    const Building* building = FindBuilding(ids::BuildingOfUnit(unitId));
    const Unit* unit = building ? FindById(building->units, unitId) : nullptr;
    if (!unit)
        return std::nullopt;
    return Home{*building, building->StackOf(*unit), *unit};
}

const Listing* Complex::FindListing(int listingId) const {
    return FindById(listings, listingId);
}

}  // namespace plinth::sample
