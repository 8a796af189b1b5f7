/*
 * Builds one complex from fixed coordinates in metres, on a site of 300 by 240 centred on the
 * origin. SitePlanner collects buildings, roads and facilities along with the ground under them,
 * JoinUp then connects the entrances, and Planter fills the lawn that is left. Listings and the
 * town come last. Many coordinates depend on each other: the ring road's centre line runs 18 m
 * inside the boundary, at x = ±132 and y = ±102, and gates, ramps and bays are placed by it.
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

// Used for both the walk and the blossoms beside it. Walks in AddGarden start from its points, so
// move them together.
Path GardenLoop() {
    return Smooth(
        Closed({{0, -40}, {30, -33}, {46, -10}, {40, 18}, {14, 32}, {-16, 29}, {-42, 18}, {-46, -10}, {-28, -34}}));
}

/// Low in the south and high in the north, so that every home gets the sun and the garden lies open to the gate.
void AddBuildings(SitePlanner& planner) {
    // The order gives the numbers 101 to 108. AddListings relies on it: the first building needs
    // units up to 1303호, and index 5 is the tower of 29 floors that has 2801호.
    planner.AddBuilding(Slab({{-66, -80}}, {{Flat112A, 15}, {Flat112A, 15}}));
    planner.AddBuilding(Slab({{66, -80}}, {{Flat80A, 12, true}, {Flat59A, 12}, {Rental52A, 12}}));
    planner.AddBuilding(LShape({{-88, -26}, 12}, {{Flat101A, 18}, {Flat112A, 21}}, End::Left, {{Flat84B, 18, true}}));
    planner.AddBuilding(LShape({{88, -26}, -12}, {{Flat112A, 22}, {Flat101A, 19}}, End::Right, {{Flat84B, 19}}));
    planner.AddBuilding(Slab({{-80, 60}, -6}, {{Flat80A, 23}, {Flat84B, 26}, {Flat80A, 26, true}}));
    planner.AddBuilding(Tower({{-24, 64}, -10}, Flat101A, 29));
    planner.AddBuilding(Tower({{24, 64}, 10}, Flat112A, 29));
    planner.AddBuilding(Slab({{81, 60}, 6}, {{Flat134A, 27}, {Flat80A, 27}, {Flat59A, 24}}));
}

void AddTraffic(SitePlanner& planner) {
    planner.Gate({{0, -120}, 0}, 18);
    planner.Gate({{150, 36}, -90}, 18);
    planner.GarageEntrance({{-22, -102}, 0}, 6.5f);
    planner.GarageEntrance({{132, 36}, -90}, 7);
    planner.GarageEntrance({{-132, 38}, 90}, 6.5f);
    // The bays reach in to 108.2 - 2.75 = 105.45, just over the road's edge at 102 + 3.5 = 105.5.
    planner.CarPark({{{-68, 108.2f}}, {42, 5.5f}});
    planner.CarPark({{{68, 108.2f}}, {42, 5.5f}});
    planner.CarPark({{{-138.2f, -20}}, {5.5f, 42}});
    planner.CarPark({{{138.2f, -20}}, {5.5f, 42}});
    planner.CarPark({{{-52, -108.2f}}, {36, 5.5f}});
    planner.Recycling({{-104, -54}, 5});
    planner.Recycling({{104, -54}, -5}, false);
    planner.Recycling({{9, 92.5f}}, false);
    planner.Mark("정류장", {{-34, -122}});

    planner.AddAnnex({.name = "상가", .footprint = {{{48, -114}}, {52, 10}}, .floors = 2});
    planner.AddAnnex({.name = "보육시설", .footprint = {{{-80, 10}, 12}, {22, 12}}});
    planner.AddAnnex({.name = "주민센터", .footprint = {{{80, 10}, -12}, {24, 13}}, .floors = 2, .labelled = false});
}

void AddGarden(SitePlanner& planner) {
    planner.Walk(GardenLoop(), 3.6f);
    planner.Walk({{0, -98}, {0, -40}}, 8);
    planner.Pave(Footprint{{{0, -64}}, {28, 28}}.Ellipse());
    planner.Water("분수", Footprint{{{0, -64}}, {10, 10}}.Ellipse());

    Outline pond = Smooth(Closed({{6, -20}, {24, -19}, {32, -5}, {27, 11}, {14, 15}, {7, 4}, {-6, -1}, {-7, -14}}));
    // Closed repeats the first point at the end. Water closes the outline again itself, so the
    // repeat is dropped.
    pond.pop_back();
    planner.Water("연못", pond);
    planner.Mark("벤치", {{-12, -10}, {-8, 5}, {4, 14}});

    // Ends at 98 and 128 lie on the ring road's inner pavement, 5 cm short of the kerb at 102 -
    // 3.95 and 132 - 3.95.
    const Path paths[] = {
        {{0, -40}, {-12, -24}, {-14, -4}, {-4, 12}, {0, 31}, {0, 60}, {0, 98}},
        {{-128, -48}, {-104, -49}, {-76, -58}, {-44, -60}, {-12, -64}},
        {{128, -48}, {104, -49}, {76, -58}, {44, -60}, {12, -64}},
        {{-28, -34}, {-38, -46}, {-44, -60}},
        {{30, -33}, {39, -46}, {44, -60}},
        {{-46, -10}, {-60, -10}, {-78, -3}, {-96, 2}},
        {{46, -10}, {60, -10}, {78, -3}, {96, 2}},
        {{-42, 18}, {-56, 27}, {-84, 28}, {-108, 26}, {-128, 26}},
        {{40, 18}, {56, 27}, {84, 28}, {108, 26}, {128, 26}},
        {{-16, 29}, {-32, 42}, {-41, 64}, {-44, 84}, {-44, 98}},
        {{14, 32}, {31, 43}, {41, 64}, {44, 84}, {44, 98}},
        {{-122, 90}, {-104, 78}, {-76, 79}, {-44, 84}, {-22, 88}, {0, 86}},
        {{122, 90}, {104, 78}, {76, 79}, {44, 84}, {22, 88}, {0, 86}},
    };
    for (const Path& path : paths)
        planner.Walk(Smooth(path));
}

void AddPlayAreas(SitePlanner& planner) {
    planner.Playground(Footprint{{{-66, 42}, -4}, {28, 19}}.Rounded(8));
    // One footprint and one radius for both calls keep the fence's hole equal to the play area.
    const Footprint toddlers{{{-58, 6}, 12}, {12, 12}};
    planner.Playground(toddlers.Rounded(5));
    planner.Fence(toddlers, 5);
    planner.Gym({{{68, 40}, 3}, {28, 15}});
}

void AddPlants(Complex& complex, const Path& ringRoad) {
    Planter planter(complex);
    planter.Spare(Footprint{{{-27, -2}}, {32, 54}}.Ellipse());
    // The view from the west end of the first building stays open, between blossoms.
    for (float x : {-95.f, -78.f})
        planter.Row(Plant::FloweringTree, {{x, -109}, {x, -119}}, 5);
    // Has to follow the blossoms, whose crowns reach into this strip and would be refused, and to
    // precede the trees along the road, which it keeps out.
    planter.Spare({{-92, -85}, {-81, -85}, {-77, -120}, {-96, -120}});
    planter.Row(Plant::Tree, Offset(ringRoad, 9), 8);
    planter.Row(Plant::Tree, Offset(ringRoad, -9), 10);
    planter.Row(Plant::FloweringTree, Offset(GardenLoop(), 4.2f), 6.5f);
    for (float side : {-7.f, 7.f})
        planter.Row(Plant::FloweringTree, {{side, -96}, {side, -42}}, 5.5f);
    planter.FrontGardens(4.5f);
    planter.Groves(Plant::FloweringTree, 70);
    planter.Groves(Plant::Tree, 330);
    planter.Groves(Plant::Bush, 50);
}

void AddListings(Complex& complex) {
    AddWellKnownListings(complex);

    Building& first = complex.buildings.front();
    AddListing(complex, first.UnitNamed("1103호"), "charter");
    // Written to before the next AddListing, which may move the listings.
    Listing& toLet = AddListing(complex, first.UnitNamed("1203호"), "rental");
    toLet.deposit = 5000;
    toLet.rent = 120;
    AddListing(complex, first.UnitNamed("1303호"), "trade");
    AddListing(complex, first.UnitNamed("804호"), "trade").status = "close";
    AddListing(complex, complex.buildings[5].UnitNamed("2801호"), "trade");
    // Eight listings exist by now, so this adds 52.
    FillListings(complex, 60);
}

}  // namespace

void LayOutShowcase(Complex& complex) {
    complex.name = "보기마을 가람뜰";
    complex.serviceType = "입주2년내";

    SitePlanner planner(complex, {300, 240});
    const Path ringRoad = planner.RingRoad(18, 30);
    AddBuildings(planner);
    AddTraffic(planner);
    AddGarden(planner);
    AddPlayAreas(planner);
    // Needs the finished walks and doors, and must precede the planting, which avoids the paving
    // it adds.
    planner.JoinUp();
    AddPlants(complex, ringRoad);
    AddListings(complex);
    complex.town = PlanTown(complex, {.innerBlocks = 2, .blocksPerRing = 2});
}

}  // namespace plinth::sample
