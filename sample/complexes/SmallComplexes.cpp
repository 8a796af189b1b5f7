/*
 * Lays out three complexes on sites of one size: a complete small one, one with little but
 * buildings and roads, and one that collects unusual facilities, units and listings. They share
 * the roads of AddRoads, and two of them share the planting. The order matters: buildings and
 * roads come first, then JoinUp, then planting if there is any, and the town last.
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

// AddRoads and the layouts have their coordinates written for this size, which puts the boundary
// at x = ±90 and y = ±75.
constexpr Vec2 SiteSize{180, 150};

// The gate's 14 m end on the ring road's centre line at y = -61. The walks cross at (-3, 0) and,
// with the roads, fill the network that JoinUp needs, so call this before it.
Path AddRoads(SitePlanner& planner) {
    planner.Gate({{0, -75}}, 14);
    planner.Walk(Smooth({{0, -58}, {2, -30}, {-3, 0}, {0, 30}, {0, 58}}), 4);
    planner.Walk(Smooth({{-73, -4}, {-40, -8}, {-3, 0}, {40, -8}, {73, -4}}));
    return planner.RingRoad(14, 22);
}

void AddPlants(Complex& complex, const Path& ringRoad) {
    Planter planter(complex);
    // Comes before the groves, which could otherwise take the ground of the row.
    planter.Row(Plant::Tree, Offset(ringRoad, 9), 14);
    planter.FrontGardens(7);
    planter.Groves(Plant::FloweringTree, 12);
    planter.Groves(Plant::Tree, 30);
}

void AddOddFacilities(SitePlanner& planner) {
    planner.Playground(Footprint{{{-14, -44}}, {3.9f, 10}}.Corners());
    const Footprint fenced{{{-54, 12}}, {16, 16}};
    planner.Playground(fenced.Corners());
    planner.Fence(fenced, 1);
    planner.Water("분수대", Footprint{{{14, 8}}, {7, 7}}.Ellipse());
    planner.Mark("연못_바운더리", {{14, 8}});
    planner.Mark("조형물", {{-12, 8}});
    planner.Recycling({{14, -46}}, false);
    // Ends on the ring road's centre line at x = -76. Its mark is unlabelled, unlike that of the
    // gate in AddRoads.
    planner.Gate({{-90, 26}, 90}, 14, false);

    const Footprint deck{{{44, 8}}, {32, 18}};
    planner.AddAnnex({.name = "상가", .footprint = deck.Part({4, 0}, {14, 9}), .order = 1});
    planner.AddAnnex({.name = "주차데크", .footprint = deck, .isDeck = true, .labelled = false});
    planner.AddAnnex({.name = "기계실", .footprint = {{{-24, 12}}, {10, 8}}, .floors = 0, .labelled = false});
    // Shares its name with the marks that Gate adds, but is an annex.
    planner.AddAnnex({.name = "출입구", .footprint = {{{-10, -72}}, {3, 3}}});
}

/// The listings and units of 101동 each have one thing unusual about them.
void AddOddUnits(Complex& complex) {
    Building& building = complex.buildings.front();
    building.hasRoofTops = false;
    // From here on the unit goes by its new name, so later code must not look for 101호.
    building.UnitNamed("101호").name = "B101호";
    building.UnitNamed("102호").supplyKind.clear();
    // A price of 0 is still a price. The next unit has none, and AddListing would throw for it.
    building.UnitNamed("103호").price = 0;
    building.UnitNamed("104호").price.reset();
    for (auto [name, form] : {std::pair{"201호", PlacementForm::ThreePartKey}, {"202호", PlacementForm::TwoPartKey}}) {
        building.UnitNamed(name).id = 0;
        building.UnitNamed(name).placement = form;
    }
    building.UnitNamed("203호").placement = PlacementForm::AngleFromFacing;
    building.UnitNamed("204호").placement = PlacementForm::FlippedInDepth;

    // AddListing sets an agent, so the null is written afterwards.
    AddListing(complex, building.UnitNamed("401호"), "trade").agent = nullptr;
    AddListing(complex, building.UnitNamed("402호"), "charter").thumbnail = Listing::Thumbnail::Absent;
    AddListing(complex, building.UnitNamed("403호"), "rental").thumbnail = Listing::Thumbnail::Broken;
    for (auto [name, status] :
         {std::pair{"501호", "close"}, {"502호", "cancel"}, {"503호", "admin_cancel"}, {"504호", "defeaasance"}})
        AddListing(complex, building.UnitNamed(name), "trade").status = status;
}

}  // namespace

void LayOutSmall(Complex& complex) {
    complex.name = "보기마을 작은뜰";
    complex.serviceType = "입주2년후";
    complex.hoModelVersion = 1;

    SitePlanner planner(complex, SiteSize);
    planner.AddBuilding(Slab({{-36, -38}}, {{Flat112A, 7}, {Flat80A, 7}}));
    planner.AddBuilding(Slab({{38, -38}, -10}, {{Flat59A, 5, true}, {Rental52A, 5}}));
    planner.AddBuilding(Tower({{-34, 28}, 15}, Flat112A, 14));
    const Path ringRoad = AddRoads(planner);
    planner.Playground(Footprint{{{24, 12}}, {22, 17}}.Rounded(6));
    planner.Gym({{{50, 34}}, {20, 12}});
    // The bays start at 67.5 - 3 = 64.5, exactly the road's edge at 61 + 3.5.
    planner.CarPark({{{-40, -67.5f}}, {20, 6}});
    planner.GarageEntrance({{76, 12}, -90}, 6.5f);
    planner.Recycling({{14, 48}});
    planner.AddAnnex({.name = "상가", .footprint = {{{38, -71}}, {24, 6}}});
    planner.JoinUp();
    AddPlants(complex, ringRoad);

    AddWellKnownListings(complex);
    Building& first = complex.buildings.front();
    AddListing(complex, first.UnitNamed("603호"), "rental");
    AddListing(complex, first.UnitNamed("704호"), "trade").status = "close";
    // Five listings exist, so five are added; the one at index 7 is closed.
    FillListings(complex, 10);
    complex.town = PlanTown(complex, {});
}

void LayOutSparse(Complex& complex) {
    complex.name = "보기마을 새터";
    complex.serviceType = "청약중";
    complex.terrain = TerrainTiles::None;
    complex.hasExtendedMask = false;

    SitePlanner planner(complex, SiteSize);
    planner.AddBuilding(Slab({{-36, -38}}, {{Flat112A, 12}, {Flat84B, 12}}));
    planner.AddBuilding(Slab({{36, 24}}, {{Flat84B, 16}, {Flat112A, 16}}));
    AddRoads(planner);
    planner.JoinUp();
    // Removes the annexes and the mark that Gate added, while roads and paving stay in the
    // patches.
    complex.grounds.facilities.clear();
    complex.grounds.annexes.clear();
    complex.town = PlanTown(complex, {});
}

void LayOutOddities(Complex& complex) {
    complex.name = "보기마을 별난채";
    complex.serviceType = "입주예정";
    complex.latitude = 35.16;
    complex.longitude = 129.06;
    complex.terrain = TerrainTiles::Own;
    complex.hasPartners = false;
    complex.listsUnassignedType = true;
    complex.typeWithSurplusPlan = Flat101A.id;
    complex.typeWithoutLivingRoomWindow = Flat84B.id;

    SitePlanner planner(complex, SiteSize);
    planner.AddBuilding(Slab({{-42, -34}}, {{Flat112A, 7}, {Flat59A, 7}}));
    planner.AddBuilding(LShape({{42, -44}}, {{Studio38A, 9}, {Flat84B, 9, true}}, End::Right, {{Rental52A, 9}}));
    planner.AddBuilding(Tower({{-30, 36}}, Flat101A, 8));
    const Path ringRoad = AddRoads(planner);
    // Has to precede JoinUp, because it adds doors and a second gate.
    AddOddFacilities(planner);
    planner.JoinUp();
    AddPlants(complex, ringRoad);
    AddOddUnits(complex);
    complex.town = PlanTown(complex, {});
}

}  // namespace plinth::sample
