#pragma once

#include "sample/model/Building.h"
#include "sample/model/Market.h"
#include "sample/model/Town.h"

namespace plinth::sample {

/// A unit and what it belongs to.
struct Home {
    const Building& building;
    const Stack& stack;
    const Unit& unit;
};

/// What a complex's terrain bundle holds.
enum class TerrainTiles { None, Own, All };

/// All that the service knows about one complex. Its centre is the origin.
struct Complex {
    int id = 0;
    std::string name;
    std::string serviceType;
    int hoModelVersion = 2;
    double latitude = 37.5;
    double longitude = 127;
    std::vector<Building> buildings;
    Grounds grounds;
    Town town;
    std::vector<Listing> listings;
    TerrainTiles terrain = TerrainTiles::All;
    bool hasExtendedMask = true;
    bool hasPartners = true;
    /// Its list of room types also names type 0.
    bool listsUnassignedType = false;
    /// Room types whose ground plans are faulty: one record too many; no window marked as the living room's.
    std::optional<int> typeWithSurplusPlan, typeWithoutLivingRoomWindow;

    /// By id.
    std::vector<RoomType> RoomTypes() const;
    int Households(const RoomType& type) const;
    const Building* FindBuilding(int buildingId) const;
    std::optional<Home> FindHome(int unitId) const;
    const Listing* FindListing(int listingId) const;
};

/// Ids spell out what they belong to, so that a request leads to its complex without making the others:
/// in complex 1001, 101동 is 1001101, its 301호 is 11010301, and the first listing is 10010001.
namespace ids {
constexpr int OfBuilding(int complex, int number) {
    return complex * 1000 + number;
}
constexpr int OfUnit(int building, int number) {
    return building % 10'000 * 10'000 + number;
}
constexpr int OfListing(int complex, int number) {
    return complex * 10'000 + number;
}
constexpr int ComplexOfBuilding(int building) {
    return building / 1000;
}
constexpr int BuildingOfUnit(int unit) {
    return 1'000'000 + unit / 10'000;
}
constexpr int ComplexOfListing(int listing) {
    return listing / 10'000;
}
/// The neighbours of 1001 are 100101 and 100102.
constexpr int OfNeighbour(int complex, int number) {
    return complex * 100 + number;
}
constexpr int ComplexOfNeighbour(int neighbour) {
    return neighbour / 100;
}
}  // namespace ids

}  // namespace plinth::sample
