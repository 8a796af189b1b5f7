#include "sample/complexes/TownPlanner.h"

#include "sample/complexes/TownBlock.h"

namespace plinth::sample {
namespace {

constexpr float BlockPitch = 190;
/// From the middle of an avenue to the back of its pavement.
constexpr float AvenueReach = 12;
/// More than any block is moved by bending.
constexpr float BendAllowance = 45;
constexpr int RiverRow = -2;
constexpr Color Asphalt = Color::Hex(0x9CA2AB);

/// A column or row of blocks. Its step counts blocks from the site, beside which it is 0.
struct Strip {
    float min;
    float max;
    int step;
};

std::vector<Strip> Strips(float siteHalf, int reach) {
    const float edge = siteHalf + AvenueReach;
    const int beside = std::max(1, int(2 * edge / BlockPitch));

    std::vector<Strip> strips;
    strips.reserve(beside);
    for (int i = 0; i < beside; ++i)
        strips.push_back({Lerp(-edge, edge, float(i) / beside), Lerp(-edge, edge, float(i + 1) / beside), 0});
    for (int step = 1; step <= reach; ++step) {
        const float near = edge + (step - 1) * BlockPitch;
        strips.push_back({near, near + BlockPitch, step});
        strips.push_back({-near - BlockPitch, -near, -step});
    }
    return strips;
}

/// Tall buildings keep to the north and the sides, out of the way of the first view.
void FillInnerBlock(TownBlock& block, IVec2 step, const Town& town, int complexId, float frontage) {
    if (step == IVec2(-1, 0) && town.neighbours.empty())
        block.NeighbouringComplex({ids::OfNeighbour(complexId, 1), "보기마을 푸른숲", 1234, "2009.05.21"}, true);
    else if (step == IVec2(1, 1))
        block.NeighbouringComplex({ids::OfNeighbour(complexId, 2), "본보기 하늘채움", 486, "2017.11.03"}, false);
    else if (step == IVec2(-1, 1))
        block.School();
    else if (step == IVec2(1, -1) || step == IVec2(0, 2))
        block.Park();
    else if (step == IVec2(2, 1) || step == IVec2(-2, 2))
        block.Offices();
    else if (step == IVec2(0, -1))
        block.Shops(3);
    else if (step == IVec2(1, 0))
        block.Shops(7);
    else
        block.Houses(Vec2(frontage));
}

void FillOuterBlock(TownBlock& block, Dice& dice) {
    const float draw = dice.Range(0, 1);
    if (draw < 0.45f)
        block.Apartments();
    else if (draw < 0.75f)
        block.Houses({40, 36});  // Far away, a few large houses do as well as many small ones.
    else if (draw < 0.87f)
        block.Offices();
    else
        block.Park();
}

}  // namespace

Town PlanTown(const Complex& complex, TownSize size) {
    const Rect& site = complex.grounds.site;
    const int reach = size.innerBlocks + (Town::Rings - 1) * size.blocksPerRing;
    const auto radius = [&](int blocks) {
        return std::max(site.max.x, site.max.y) + AvenueReach + blocks * BlockPitch + BendAllowance;
    };

    Town town{.innerRadius = radius(size.innerBlocks), .outerRadius = radius(reach)};
    town.map.push_back({Asphalt, Footprint::Of(Grown(site, reach * BlockPitch - BendAllowance)).Corners()});
    Dice dice(complex.id);
    TownBlock(town, site, site, 0, dice).MarkAvenues(AvenueReach);

    for (const Strip& row : Strips(site.max.y, reach)) {
        for (const Strip& column : Strips(site.max.x, reach)) {
            const int distance = std::max(std::abs(column.step), std::abs(row.step));
            if (distance == 0)
                continue;

            const int ring = std::max(0, distance - size.innerBlocks + size.blocksPerRing - 1) / size.blocksPerRing;
            const Rect land = Grown({{column.min, row.min}, {column.max, row.max}}, -AvenueReach);
            TownBlock block(town, site, land, ring, dice);
            block.MarkAvenues(AvenueReach);
            if (row.step == RiverRow)
                block.River();
            else if (ring == 0)
                FillInnerBlock(block, {column.step, row.step}, town, complex.id, size.frontage);
            else
                FillOuterBlock(block, dice);
        }
    }
    return town;
}

}  // namespace plinth::sample
