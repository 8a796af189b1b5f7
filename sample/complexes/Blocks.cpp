/*
 * Lays out the stacks of apartment buildings and then fills them with units. Shapes are worked out
 * in local coordinates, x along the front and y towards the back, and `Place` carries them to
 * where the building stands. The shape functions append to one list of stacks, and the next line
 * number is read from that list, so the order of the calls decides the numbering. `MakeBuilding`
 * comes last, since units refer to stacks by index.
 */
#include "sample/complexes/Blocks.h"

#include "sample/model/Complex.h"

namespace plinth::sample {
namespace {

constexpr float CoreWidth = 2.8f;
constexpr float CoreRecess = 1.2f;
constexpr float CoreProjection = 2.4f;

float Width(const std::vector<Pair>& pairs) {
    float width = 0;
    for (const Pair& pair : pairs)
        width += 2 * pair.type.size.x + CoreWidth;
    return width;
}

int NextLine(const std::vector<Stack>& stacks) {
    return stacks.empty() ? 1 : std::ranges::max_element(stacks, {}, &Stack::line)->line + 1;
}

void AddPair(std::vector<Stack>& stacks, Place front, const Pair& pair) {
    const Vec2 size = pair.type.size;
    for (float side : {-1.f, 1.f}) {
        // Flats 10 wide have their middles at -6.4 and 6.4, which leaves 2.8 between them for the
        // core.
        const Footprint footprint{front(Place{{side * (size.x + CoreWidth) / 2, size.y / 2}}), size};
        const int line = NextLine(stacks);
        // The open ground floor and the flats above it share a footprint and a line; the flats
        // then start on floor 2.
        const bool raised = pair.onPilotis && side < 0;
        if (raised)
            stacks.push_back({flats::Unassigned, footprint, line});
        stacks.push_back({pair.type, footprint, line, raised ? 2 : 1, pair.floors, side > 0});
    }

    const float depth = size.y - CoreRecess + CoreProjection;
    // With flats 10 deep the core is 11.2 deep and runs from 1.2 behind the front to 12.4.
    const Footprint core{front(Place{{0, CoreRecess + depth / 2}}), {CoreWidth, depth}};
    stacks.push_back({flats::Unassigned, core, 0, 1, pair.floors});
}

void AddWing(std::vector<Stack>& stacks, Place front, const std::vector<Pair>& pairs) {
    float left = -Width(pairs) / 2;
    for (const Pair& pair : pairs) {
        const float width = Width({pair});
        AddPair(stacks, front(Place{{left + width / 2, 0}}), pair);
        left += width;
    }
}

/// Mostly ordinary sales, with a few of every other kind above the floors that everybody tries first.
std::string SupplyKind(const Stack& stack, int floor) {
    constexpr const char* RareKinds[] = {"조합", "기타", "구분불가"};
    if (stack.type.rental)
        return "임대";
    const std::size_t draw = (floor + 5 * stack.line) % 19;
    return floor > 4 && draw < std::size(RareKinds) ? RareKinds[draw] : "분양";
}

std::optional<int> Price(const Stack& stack, int floor) {
    const bool unknown = floor > 4 && (floor + 5 * stack.line) % 38 == 0;
    if (stack.type.rental || unknown)
        return std::nullopt;
    return MarketPrice(stack.type, floor);
}

}  // namespace

std::vector<Stack> Slab(Place place, const std::vector<Pair>& pairs) {
    std::vector<Stack> stacks;
    AddWing(stacks, place, pairs);
    return stacks;
}

std::vector<Stack> LShape(Place place, const std::vector<Pair>& front, End end, const std::vector<Pair>& wing) {
    const float side = float(end);
    // Needs at least one pair in `front`.
    const float depth = (end == End::Left ? front.front() : front.back()).type.size.y;
    std::vector<Stack> stacks = Slab(place, front);
    // The quarter turn lays the wing's width along y. Behind flats 10 deep, a wing 22.8 wide runs
    // from 10 to 32.8, its middle at 21.4.
    AddWing(stacks, place(Place{{side * Width(front) / 2, depth + Width(wing) / 2}, -90 * side}), wing);
    return stacks;
}

std::vector<Stack> Tower(Place place, const RoomType& sides, int floors) {
    const Vec2 size = flats::Flat114B.size;
    const Vec2 core{7.2f, sides.size.x + CoreProjection};
    // The duplex takes the top levels: with 20 floors and two levels, ordinary flats end at 18 and
    // the duplex starts at 19.
    const int belowDuplex = floors - flats::Duplex198D.levels;

    std::vector<Stack> stacks;
    for (float side : {-1.f, 1.f}) {
        const Footprint footprint{place(Place{{side * size.x / 2, -size.y / 2}}), size};
        const int line = NextLine(stacks);
        stacks.push_back({flats::Flat114B, footprint, line, 1, belowDuplex, side > 0});
        stacks.push_back({flats::Duplex198D, footprint, line, belowDuplex + 1, floors, side > 0});
    }
    for (float side : {1.f, -1.f}) {
        const Place middle{{side * (core.x + sides.size.y) / 2, sides.size.x / 2}, -90 * side};
        stacks.push_back({sides, {place(middle), sides.size}, NextLine(stacks), 1, belowDuplex, side < 0});
    }
    stacks.push_back({flats::Unassigned, {place(Place{{0, core.y / 2}}), core}, 0, 1, floors});
    return stacks;
}

Building MakeBuilding(int complexId, int number, std::vector<Stack> stacks) {
    Building building{ids::OfBuilding(complexId, number), fmt::format("{}동", number), std::move(stacks)};
    for (int index = 0; index < int(building.stacks.size()); ++index) {
        const Stack& stack = building.stacks[index];
        if (stack.IsCore())
            continue;

        // Steps by levels, so a duplex gives one unit, at its lower floor. Levels must be above 0
        // or the loop would not end.
        for (int floor = stack.firstFloor; floor <= stack.lastFloor; floor += stack.type.levels) {
            const int unitNumber = floor * 100 + stack.line;
            if (stack.type.id == 0)
                building.units.push_back({.stack = index, .floor = floor});
            else
                building.units.push_back({ids::OfUnit(building.id, unitNumber), fmt::format("{}호", unitNumber), index,
                                          floor, SupplyKind(stack, floor), Price(stack, floor)});
        }
    }
    return building;
}

}  // namespace plinth::sample
