/*
 * Lays out a site of 9 by 10 lots inside a verge with a ring road. One pass over the lots adds a
 * building with its amenity or, in the park, a pond; planting, listings and the town follow, since
 * they read what the pass has built. A building's index, which is the number of buildings before
 * it, picks its shape, flat types and amenity. One Dice seeded with the complex id feeds the pass,
 * so an extra draw shifts the lots that come after it.
 */
#include "sample/complexes/Blocks.h"
#include "sample/complexes/Complexes.h"
#include "sample/complexes/Listings.h"
#include "sample/complexes/Planter.h"
#include "sample/complexes/SitePlanner.h"
#include "sample/complexes/TownPlanner.h"

namespace plinth::sample {
namespace {

using namespace flats;

constexpr IVec2 Lots{9, 10};
constexpr Vec2 LotSize{100, 76};
constexpr float Verge = 26;
/// The middle of the middle column is a park.
constexpr int ParkColumn = 4, FirstParkRow = 4, LastParkRow = 8;
/// Of 101동: at the head of the park, where the opening view shows it.
constexpr IVec2 FirstLot{ParkColumn, FirstParkRow - 1};

/// The types of slabs: six plans under up to four names each. The towers and type 0 make it 24.
std::vector<RoomType> SlabTypes() {
    // Variants 0 to 5 copy the six plans with ids raised by 20 and a name ending in C, 6 to 11 by
    // 40 with D, and 12 and 13 by 60 with E.
    constexpr int IdsPerVariant = 20, Variants = 14;
    std::vector<RoomType> types{Flat112A, Flat84B, Flat101A, Flat80A, Flat59A, Flat134A};
    // Taken before the loop, which lengthens `types`.
    const int plans = int(types.size());
    for (int i = 0; i < Variants; ++i) {
        RoomType variant = types[i % plans];
        variant.id += IdsPerVariant * (1 + i / plans);
        variant.name.back() = char('C' + i / plans);
        types.push_back(variant);
    }
    types.push_back(Rental52A);
    return types;
}

std::vector<Stack> Block(int index, const Rect& lot, const std::vector<RoomType>& types, Dice& dice) {
    const int floors = dice.Whole(19, 32);
    // With 21 types, 3 * index alone would bring back the same types after 7 buildings, in step
    // with the shape; index / 7 breaks that. Index 1 starts at type 3, index 8 at (24 + 1) % 21 =
    // 4.
    const auto pair = [&](int n) { return Pair{types[(3 * index + index / 7 + n) % types.size()], floors}; };
    const Place front{lot.Center() - Vec2(0, 20), dice.Range(-7, 7)};
    switch (index % 7) {
    case 2: return LShape(front, {pair(0), pair(1)}, End::Left, {pair(2)});
    case 4: return Tower({lot.Center() - Vec2(0, 4), dice.Range(-20, 20)}, Flat101A, floors + 4);
    default: return Slab(front, {pair(0), pair(1), pair(2)});
    }
}

void AddAmenity(SitePlanner& planner, int index, const Rect& lot) {
    const Vec2 behind = lot.Center() + Vec2(10, 20);
    planner.Walk(Smooth({{lot.max.x - 6, lot.min.y}, {lot.max.x - 9, lot.Center().y}, {lot.max.x - 6, lot.max.y}}));
    // Remainders 4 and 5 get the walk and nothing more.
    switch (index % 6) {
    case 0: return planner.Playground(Footprint{{behind}, {24, 17}}.Rounded(6));
    case 1: return planner.CarPark({{{behind.x, lot.max.y - 6.2f}}, {36, 5.5f}});
    case 2: return planner.Recycling({behind}, false);
    case 3: return planner.Gym({{behind}, {22, 13}});
    }
}

}  // namespace

void LayOutLargest(Complex& complex) {
    complex.name = "보기신도시 너른벌";
    complex.serviceType = "입주2년내";
    complex.listsUnassignedType = true;

    SitePlanner planner(complex, Vec2(Lots) * LotSize + 2 * Verge);
    const Rect land = Grown(complex.grounds.site, -Verge);
    // Runs 8 m outside the lots, which is where the gate's road and the roads between the rows
    // end.
    const Path ringRoad = planner.RingRoad(Verge - 8, 30);
    planner.Gate({{0, complex.grounds.site.min.y}}, Verge - 8);

    const std::vector<RoomType> types = SlabTypes();
    Dice dice(complex.id);
    // Added before the pass so that it becomes 101동, the building that AddWellKnownListings takes.
    planner.AddBuilding(Slab({Cell(land, Lots, FirstLot).Center()}, {{Flat112A, 19}, {Flat112A, 19}}));
    for (int row = 0; row < Lots.y; ++row) {
        const float south = land.min.y + row * LotSize.y;
        if (row > 0)
            planner.Road({{land.min.x - 8, south}, {land.max.x + 8, south}});

        for (int column = 0; column < Lots.x; ++column) {
            if (IVec2(column, row) == FirstLot)
                continue;

            const Rect lot = Cell(land, Lots, {column, row});
            if (column == ParkColumn && row >= FirstParkRow && row <= LastParkRow) {
                planner.Water("연못", Footprint{{lot.Center(), dice.Range(-20, 20)}, {56, 30}}.Ellipse());
                continue;
            }
            const int index = int(complex.buildings.size());
            planner.AddBuilding(Block(index, lot, types, dice));
            AddAmenity(planner, index, lot);
        }
    }

    Planter planter(complex);
    planter.Row(Plant::Tree, Offset(ringRoad, 9), 9);
    planter.Groves(Plant::FloweringTree, 700);
    planter.Groves(Plant::Tree, 2600);
    planter.Groves(Plant::Bush, 320);

    AddWellKnownListings(complex);
    FillListings(complex, 600);
    complex.town = PlanTown(complex, {.innerBlocks = 3, .frontage = 15.5f});
}

}  // namespace plinth::sample
