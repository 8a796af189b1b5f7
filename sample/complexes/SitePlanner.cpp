/*
 * Turns requests for buildings, roads and play areas into ground patches, annexes and facilities
 * of a complex. Things that people enter leave a Door, and roads and walks leave points in
 * `network`; JoinUp matches the two, so it belongs after the calls that add either. The public
 * methods are largely built from a few small steps: Pave, Floor, AddArea and Mark.
 */
#include "sample/complexes/SitePlanner.h"

#include "sample/complexes/Blocks.h"

namespace plinth::sample {
namespace {

// A road takes 7 + 2 * (0.45 + 2.2) = 12.3 m, so things beside one must start at least 6.15 m from
// its centre line.
constexpr float RoadWidth = 7;
constexpr float KerbWidth = 0.45f;
constexpr float PavementWidth = 2.2f;
constexpr float Apron = 1.6f;

// Closes the outline so that Offset also moves the last edge, then drops the repeated point.
Outline Widened(const Outline& outline, float margin) {
    Path path = Offset(Closed(outline), margin);
    path.pop_back();
    return path;
}

}  // namespace

SitePlanner::SitePlanner(Complex& complex, Vec2 size) : complex(complex), grounds(complex.grounds) {
    grounds.site = {-size / 2.f, size / 2.f};
    // First in the list, so that Planter paints the lawn before the paving.
    grounds.patches.push_back({GroundMask::Grass, Footprint::Of(grounds.site).Rounded(6)});
}

Building& SitePlanner::AddBuilding(std::vector<Stack> stacks) {
    for (const Stack& stack : stacks) {
        Pave(stack.footprint.Grown(stack.IsCore() ? 2 * Apron : Apron).Rounded(Apron));
        if (stack.IsCore()) {
            // The door is in the middle of the core's +y side, and the difference of two points
            // gives that direction without the position.
            const Place& core = stack.footprint.place;
            doors.push_back({core(Vec2(0, stack.footprint.size.y / 2)), core(Vec2(0, 1)) - core.position});
        }
    }
    const int number = 101 + int(complex.buildings.size());
    return complex.buildings.emplace_back(MakeBuilding(complex.id, number, std::move(stacks)));
}

void SitePlanner::AddAnnex(Annex annex) {
    Pave(annex.footprint.Grown(Apron).Rounded(Apron));
    doors.push_back({annex.footprint.place.position});
    grounds.annexes.push_back(std::move(annex));
}

void SitePlanner::Road(const Path& path) {
    // Also puts the centre line into `network`, so that doors can be joined to roads.
    Walk(path, RoadWidth + 2 * (KerbWidth + PavementWidth));
    grounds.patches.push_back({GroundMask::RoadEdge, Stroke(path, RoadWidth + 2 * KerbWidth)});
    grounds.patches.push_back({GroundMask::CarRoad, Stroke(path, RoadWidth)});
}

Path SitePlanner::RingRoad(float inset, float cornerRadius) {
    Path ring = Closed(Footprint::Of(grounds.site).Grown(-inset).Rounded(cornerRadius));
    Road(ring);
    return ring;
}

void SitePlanner::Gate(Place place, float length, bool labelled) {
    constexpr float ToStreet = 5;
    Road({place(Vec2(0, -ToStreet)), place(Vec2(0, length))});
    AddAnnex({.name = "경비실", .footprint = {place(Place{{10.5f, 4}}), {4, 4}}, .labelled = false});
    // Added directly, as AddAnnex would pave the road it spans and leave a door in it.
    grounds.annexes.push_back(
        {.name = "문주", .footprint = {place(Place{{0, 1.6f}}), {14.5f, 2.4f}}, .isGateway = true, .labelled = false});
    Mark("출입구", {place.position});
    grounds.facilities.back().labelled = labelled;
}

void SitePlanner::GarageEntrance(Place place, float width) {
    constexpr float Length = 18, RampMiddle = 12;
    const Footprint drive{place(Place{{0, Length / 2}}), {width, Length}};
    grounds.patches.push_back({GroundMask::RoadEdge, drive.Grown(KerbWidth).Corners()});
    Floor(GroundMask::CarRoad, drive.Corners(), Apron);
    grounds.facilities.push_back({.name = "지하주차장입구",
                                  .shape = Facility::Shape::Points,
                                  .points = {place(Vec2(0, RampMiddle))},
                                  .direction = place.yaw,
                                  .roadWidth = width});
}

void SitePlanner::CarPark(const Footprint& footprint) {
    Pave(footprint.Grown(Apron).Rounded(Apron));
    grounds.patches.push_back({GroundMask::RoadEdge, footprint.Grown(KerbWidth).Corners()});
    // The extra 5 cm make it overlap a road that the bays only touch.
    grounds.patches.push_back({GroundMask::CarRoad, footprint.Grown(0.05f).Corners()});
    AddArea("지상주차장", footprint.Corners());
}

void SitePlanner::Walk(const Path& path, float width) {
    Pave(Stroke(path, width));
    std::ranges::transform(Along(path, 1), std::back_inserter(network), &Place::position);
}

void SitePlanner::Pave(Outline outline) {
    grounds.patches.push_back({GroundMask::WalkRoad, std::move(outline)});
}

void SitePlanner::Playground(const Outline& outline) {
    Floor(GroundMask::Playground, outline, 2);
    AddArea("놀이터", outline);
}

void SitePlanner::Fence(const Footprint& footprint, float cornerRadius) {
    AddArea("놀이터_바운더리", footprint.Grown(1).Rounded(cornerRadius + 1));
    // back() is the area just added. Growing footprint and radius alike by 1 m gives a band of
    // even width.
    grounds.facilities.back().hole = footprint.Rounded(cornerRadius);
}

void SitePlanner::Gym(const Footprint& footprint) {
    Floor(GroundMask::Gym, footprint.Corners(), 2.5f);
    AddArea("운동시설", footprint.Corners());
}

void SitePlanner::Recycling(Place place, bool labelled) {
    const Outline outline = Footprint{place, {7, 4}}.Corners();
    Floor(GroundMask::Recycle, outline, Apron);
    AddArea("분리수거장", outline);
    grounds.facilities.back().labelled = labelled;
}

void SitePlanner::Water(std::string name, Outline outline) {
    Pave(Widened(outline, 1.2f));
    AddArea(std::move(name), std::move(outline));
}

void SitePlanner::Mark(std::string name, std::vector<Vec2> points) {
    grounds.facilities.push_back({std::move(name), Facility::Shape::Points, std::move(points)});
}

void SitePlanner::JoinUp() {
    constexpr float WidestTurn = 30;
    // Emptying the list keeps a second call from joining the same doors again. `network` must not
    // be empty, as ranges::min needs an element.
    for (const Door& door : std::exchange(doors, {})) {
        const auto cost = [&](Vec2 point) {
            // For a door facing +y, a point at (5, 10) is 26.6 degrees off and costs 125, while
            // (6, 8) is nearer but 36.9 degrees off and costs Infinity.
            const Vec2 way = point - door.position;
            return Angle(way, door.outwards) <= WidestTurn ? SqrLength(way) : Infinity;
        };
        // Paved without entering `network`, so doors are not joined to one another's walks.
        Pave(Stroke({door.position, std::ranges::min(network, {}, cost)}, 2.6f));
    }
}

void SitePlanner::Floor(GroundMask kind, const Outline& outline, float pavedMargin) {
    // Car roads get no door, so no walk is led to a garage ramp.
    if (kind != GroundMask::CarRoad)
        doors.push_back({Around(outline).Center()});
    Pave(Widened(outline, pavedMargin));
    grounds.patches.push_back({kind, outline});
}

void SitePlanner::AddArea(std::string name, Outline outline) {
    grounds.facilities.push_back({std::move(name), Facility::Shape::Area, std::move(outline)});
}

}  // namespace plinth::sample
