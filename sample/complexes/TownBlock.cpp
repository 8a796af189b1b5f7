/*
 * Fills one block of the town with map colours and buildings. Each kind of block plans its shapes
 * in straight town coordinates, and Paint and Build carry them through Bend into the town's map or
 * the building list of the block's ring. Plots and Slabs do the groundwork that several kinds
 * share. Later paint is meant to lie over earlier paint, so broad shapes go first. Blocks draw
 * from the Dice they are given, so an added or reordered draw changes what is planned after it.
 */
#include "sample/complexes/TownBlock.h"

namespace plinth::sample {
namespace {

constexpr Color Pavement = Color::Hex(0xE7E5E0), Lane = Color::Hex(0xB0B5BC), Yard = Color::Hex(0xD5D4CE);
constexpr Color Lawn = Color::Hex(0xB7C5A2), Grove = Color::Hex(0x9BB08C), Water = Color::Hex(0x9CC4DB);
constexpr Color Sand = Color::Hex(0xE3D4B5), Track = Color::Hex(0xCF9B88);
constexpr Color CentreLine = Color::Hex(0xE9D58F), LaneLine = colors::White.WithAlpha(0.45f);

constexpr float PavementWidth = 4;
constexpr float LaneWidth = 7;
// An id is the first id, plus the ring's share, plus the index within the ring: the fourth
// building of ring 1 gets 5,100,003. Ids stay unique while a ring has at most 100,000 buildings.
constexpr int FirstBuildingId = 5'000'000, IdsPerRing = 100'000;

std::vector<Rect> Cells(const Rect& rect, IVec2 counts, float gap = 0) {
    std::vector<Rect> cells;
    for (int y = 0; y < counts.y; ++y)
        for (int x = 0; x < counts.x; ++x)
            cells.push_back(Cell(rect, counts, {x, y}, gap));
    return cells;
}

/// How many pieces of about `size` make up `rect`.
IVec2 Fitting(const Rect& rect, Vec2 size) {
    // A 166 by 166 block in pieces of 84 by 42 gives 2 by 4. The lower bound of 1 keeps a rect
    // smaller than half a piece from yielding no cells.
    return glm::max(IVec2(glm::round(rect.Size() / size)), 1);
}

}  // namespace

TownBlock::TownBlock(Town& town, const Rect& site, const Rect& land, int ring, Dice& dice)
    : town(town), site(site), land(land), ring(ring), dice(dice) {
    Paint(Grown(land, PavementWidth), Pavement, 9);
}

void TownBlock::Houses(Vec2 lotSize) {
    const Vec2 plotSize = dice.Chance(0.6f) ? Vec2(84, 42) : Vec2(42, 84);
    for (const Rect& plot : Plots(Fitting(land, plotSize))) {
        for (const Rect& lot : Cells(Grown(plot, -1), Fitting(plot, lotSize))) {
            if (dice.Chance(0.08f)) {
                Paint(Grown(lot, -1), Lawn, 2);
                continue;
            }
            const Vec2 share{dice.Range(0.62f, 0.86f), dice.Range(0.6f, 0.84f)};
            Build(lot.Center(), lot.Size() * share, dice.Whole(2, 6), "주택");
        }
    }
}

void TownBlock::Shops(int maxFloors) {
    for (const Rect& plot : Plots(Fitting(land, {84, 56})))
        for (const Rect& lot : Cells(Grown(plot, -1), Fitting(plot, {26, 25}))) {
            const Vec2 share{dice.Range(0.74f, 0.9f), dice.Range(0.66f, 0.86f)};
            Build(lot.Center(), lot.Size() * share, dice.Whole(2, maxFloors), "근린생활시설");
        }
}

void TownBlock::Offices() {
    for (const Rect& plot : Plots(Fitting(land, {84, 56}))) {
        const Vec2 share{dice.Range(0.3f, 0.5f), dice.Range(0.45f, 0.6f)};
        Build(plot.Center(), plot.Size() * 0.8f, 3, "판매시설");
        Build(plot.Center(), plot.Size() * share, dice.Whole(8, 22), "업무시설");
    }
}

void TownBlock::Apartments() {
    const int floors = dice.Whole(10, 24);
    Slabs(floors, floors + 5);
}

void TownBlock::NeighbouringComplex(Neighbour neighbour, bool hasDecal) {
    const std::vector<TownBuilding>& buildings = town.rings[ring];
    // Slabs appends to this same ring, so the count taken beforehand marks where the complex's own
    // buildings begin.
    const std::size_t first = buildings.size();
    const std::vector<Outline> paths = Slabs(12, 19);

    Outline corners;
    for (const TownBuilding& building : std::span(buildings).subspan(first)) {
        neighbour.buildingIds.push_back(building.id);
        std::ranges::copy(building.footprint.Corners(), std::back_inserter(corners));
    }

    // The middle comes from the buildings as placed, since bending may have moved them away from
    // the planned land.
    const Vec2 centre = Around(corners).Center(), half = land.Size() / 2.f + PavementWidth;
    neighbour.grounds.site = {centre - half, centre + half};
    if (hasDecal) {
        neighbour.grounds.patches.push_back({GroundMask::Grass, Bend(Footprint::Of(land).Rounded(6))});
        for (const Outline& path : paths)
            neighbour.grounds.patches.push_back({GroundMask::WalkRoad, Bend(path)});
    }
    town.neighbours.push_back(std::move(neighbour));
}

void TownBlock::School() {
    Paint(land, Lawn, 6);
    const Rect yard = Grown(land, -10);
    Paint(yard, Yard, 4);

    const Footprint field{{yard.Center() - Vec2(10, 20)}, yard.Size() * Vec2(0.72f, 0.48f)};
    // Half the shorter side rounds the ends into half circles. Taking 7 off both the outline and
    // the radius keeps the inner curve parallel and leaves a track 7 wide.
    const float bend = std::min(field.size.x, field.size.y) / 2;
    Paint(field.Rounded(bend), Track);
    Paint(field.Grown(-7).Rounded(bend - 7), Sand);
    Build({yard.Center().x - 12, yard.max.y - 20}, {96, 16}, 4, "교육연구시설");
    Build({yard.max.x - 16, yard.max.y - 38}, {22, 44}, 3, "교육연구시설");
}

void TownBlock::Park() {
    Paint(land, Lawn, 6);
    // Groves reach at most 16 from their centre, so an inset of 18 keeps them on the lawn before
    // bending.
    const Rect inner = Grown(land, -18);
    for (int i = 0; i < 26; ++i) {
        const Vec2 centre{dice.Range(inner.min.x, inner.max.x), dice.Range(inner.min.y, inner.max.y)};
        const Vec2 size{dice.Range(14, 32), dice.Range(14, 32)};
        Paint(Footprint{{centre}, size}.Ellipse(), Grove.WithAlpha(0.6f));
    }

    const Footprint loop{{land.Center(), dice.Range(-30, 30)}, land.Size() * Vec2(0.7f, 0.52f)};
    Paint(Stroke(Smooth({land.min, loop.place(Vec2(-20, 20)), land.max}), 3.5f), Pavement);
    Paint(Stroke(Closed(loop.Ellipse()), 4), Pavement);
    Paint(loop.Part(loop.size * Vec2(0.1f, -0.12f), loop.size * 0.42f).Ellipse(), Water);
}

void TownBlock::River() {
    Paint(land, Lawn, 6);
    Path course;
    for (int i = 0; i <= 8; ++i) {
        const float x = Lerp(land.min.x - PavementWidth, land.max.x + PavementWidth, i / 8.f);
        // The sine runs on the town's x, not on a position within the block, so blocks in one row
        // carry on the same curve.
        course.push_back({x, land.Center().y + 14 * std::sin(x / 150)});
    }
    for (float bank : {-52.f, 52.f})
        Paint(Stroke(Offset(course, bank), 3), Pavement);
    Paint(Stroke(course, 78), Sand);
    Paint(Stroke(course, 70), Water);
}

// Marks two sides only and leaves the avenues to the north and east to the blocks beyond them, so
// that no line is painted twice.
void TownBlock::MarkAvenues(float distance) {
    constexpr float LineWidth = 0.45f, LanePitch = 3.8f;
    const Path south{{land.min.x, land.min.y - distance}, {land.max.x, land.min.y - distance}};
    const Path west{{land.min.x - distance, land.min.y}, {land.min.x - distance, land.max.y}};
    for (const Path& middle : {south, west}) {
        Paint(Stroke(middle, LineWidth), CentreLine);
        for (float side : {-LanePitch, LanePitch})
            Paint(Stroke(Offset(middle, side), LineWidth), LaneLine);
    }
}

Vec2 TownBlock::Bend(Vec2 point) const {
    constexpr float StraightMargin = 24, BendLength = 420;
    // Clamping gives the nearest point of the site, so the distance is 0 inside it. The shift
    // eases in over 420 beyond the margin of 24: at a distance of 234 it is half the wave.
    const float distance = Distance(point, glm::clamp(point, site.min, site.max));
    const Vec2 wave{30 * std::sin(point.y / 230 + 0.6f), 34 * std::sin(point.x / 270 + 2.4f)};
    return point + wave * SmoothStep(0, 1, (distance - StraightMargin) / BendLength);
}

Outline TownBlock::Bend(const Outline& outline) const {
    constexpr float LongestSide = 20;
    Outline bent;
    // Starting from the last point includes the closing edge. The outline must not be empty.
    Vec2 from = outline.back();
    for (Vec2 to : outline) {
        // An edge of 50 becomes 3 pieces, so that long straight sides can follow the curve.
        // Coinciding points give 0 pieces, which adds nothing and never divides by zero.
        const int pieces = CeilToInt(Distance(from, to) / LongestSide);
        for (int piece = 1; piece <= pieces; ++piece)
            bent.push_back(Bend(Lerp(from, to, float(piece) / pieces)));
        from = to;
    }
    return bent;
}

void TownBlock::Paint(const Outline& outline, Color color) {
    town.map.push_back({color, Bend(outline)});
}

void TownBlock::Paint(const Rect& rect, Color color, float radius) {
    Paint(Footprint::Of(rect).Rounded(radius), color);
}

void TownBlock::Build(Vec2 centre, Vec2 size, int floors, std::string use, bool isApartment) {
    // A building stays a rectangle: it is moved, then turned to the direction that a short
    // eastward line takes after bending.
    const Vec2 east = Bend(centre + Vec2(5, 0)) - Bend(centre - Vec2(5, 0));
    const Place place{Bend(centre), -std::atan2(east.y, east.x) * Rad2Deg};

    std::vector<TownBuilding>& buildings = town.rings[ring];
    const int id = FirstBuildingId + ring * IdsPerRing + int(buildings.size());
    buildings.push_back({id, {place, size}, floors, std::move(use), isApartment});
}

std::vector<Rect> TownBlock::Plots(IVec2 counts) {
    const Rect block = Grown(land, PavementWidth);
    // The lane colour covers the whole block first, and the cells painted over it leave it showing
    // in the gaps between them.
    Paint(block, Lane, 9);
    std::vector<Rect> plots;
    for (const Rect& cell : Cells(block, counts, LaneWidth)) {
        Paint(cell, Pavement, 4);
        plots.push_back(Grown(cell, -1.5f));
        Paint(plots.back(), Yard, 3);
    }
    return plots;
}

std::vector<Outline> TownBlock::Slabs(int minFloors, int maxFloors) {
    constexpr float SlabDepth = 12;
    Paint(land, Lawn, 6);

    std::vector<Outline> paths{Footprint{{land.Center()}, {9, land.Height()}}.Corners()};
    for (const Rect& lot : Cells(Grown(land, -6), Fitting(land, {84, 56}))) {
        const Vec2 size{lot.Width() * dice.Range(0.62f, 0.76f), SlabDepth};
        Build(lot.Center(), size, dice.Whole(minFloors, maxFloors), "공동주택", true);
        paths.push_back(Footprint{{lot.Center()}, size + 5.f}.Rounded(2));
        // This strip runs from 8 to 16 north of the slab's middle and so meets the slab's own
        // surround, which ends at 8.5. The extra 1 in width joins it to the next lot's strip.
        paths.push_back(Footprint{{lot.Center() + Vec2(0, SlabDepth)}, {lot.Width() + 1, 8}}.Rounded(2));
    }
    for (const Outline& path : paths)
        Paint(path, Pavement);
    return paths;
}

}  // namespace plinth::sample
