/*
 * Places furniture in the rooms of a layout. Furnish picks the pieces by the room's use, Stand
 * searches the allowed walls for a spot, and TryAdd keeps a piece if IsFree finds its place clear.
 * Pieces already placed block later ones, so the order of calls decides which gets its spot first,
 * and openings must be in the layout beforehand to be respected. The lounge, the kitchen units and
 * the stairs skip that test and are added as computed.
 */
#include "sample/interiors/Furnisher.h"

#include "sample/model/Plan.h"

#include <algorithm>

namespace plinth::sample {

using enum Side;
namespace f = content::furnishings;

namespace {

/// Kept free on the inner and the outer side of a doorway, and in front of a window.
constexpr float DoorSwing = 80, DoorApproach = 55, WindowApproach = 25;
/// Furniture may rise this far above a window's sill.
constexpr float AboveSill = 12;
constexpr float SearchStep = 5;

bool Overlap(const Rect& a, const Rect& b) {
    // Shrinking one area by half a unit lets pieces touch without counting as overlapping.
    return Grown(a, -0.5f).Intersects(b);
}

Rect Approach(const Opening& opening) {
    const bool isWindow = opening.kind == OpeningKind::Window || opening.kind == OpeningKind::WideWindow;
    const float behind = isWindow ? WindowApproach : DoorApproach;
    const float ahead = opening.kind == OpeningKind::OpenDoor ? DoorSwing : behind;
    // The middle moves by half the difference, so that the area reaches as far as intended on each
    // side. An open door keeps 80 free ahead and 55 behind, hence a shift of 12.5 the way it
    // faces.
    return Facing(opening.middle + Towards(opening.facing) * (ahead - behind) / 2.f,
                  {opening.width, opening.depth + ahead + behind}, opening.facing);
}

Piece BackTo(const content::Furnishing& furnishing, const Rect& floor, Side wall, float along, float stretch = 1) {
    return {&furnishing, PointOn(floor, wall, along) - Towards(wall) * furnishing.size.z / 2.f, Opposite(wall),
            stretch};
}

Vec2 Corner(const Rect& floor, Side one, Side other) {
    return floor.Center() + (Towards(one) + Towards(other)) * floor.Size() / 2.f;
}

}  // namespace

void Furnisher::Furnish(const Room& room, Side door) {
    const Rect& floor = room.floor;
    const Side far = Opposite(door), left = Turned(door, 1), right = Turned(door, 3);
    // Tries all four walls, the one with the door last.
    const auto stand = [&](const Furnishing& furnishing, Vec2 near) {
        Stand(furnishing, floor, {far, right, left, door}, near);
    };

    switch (room.use) {
    case RoomUse::MasterBedroom:
    case RoomUse::Bedroom: return FurnishBedroom(room, door);
    case RoomUse::Study:
        Stand(f::Desk, floor, {right, left, far}, Corner(floor, far, right) - Towards(far) * 100.f);
        // Both shelves start from the same point; the second finds the first one there and moves
        // along the wall or to the other one.
        for (int i = 0; i < 2; ++i)
            Stand(f::Bookshelf, floor, {left, right}, floor.Center());
        return stand(f::Plant, Corner(floor, far, left));
    case RoomUse::Dressing:
        stand(f::Wardrobe, Corner(floor, far, right));
        Stand(f::Wardrobe, floor, {right, left}, floor.Center());
        return;
    case RoomUse::Bathroom:
        // A floor of 160 by 200 is just at the limit and gets no bathtub.
        if (floor.Width() * floor.Height() > 32'000)
            stand(f::Bathtub, Corner(floor, far, right));
        Stand(f::WashBasin, floor, {right, left, far}, Corner(floor, door, right));
        Stand(f::Toilet, floor, {right, left, far}, floor.Center());
        return;
    case RoomUse::Entrance: Stand(f::ShoeCabinet, floor, {North, South}, floor.Center()); return;
    case RoomUse::Balcony:
        Stand(floor.min.y < layout.size.y / 2 ? f::Plant : f::Washer, floor, {West, East}, floor.Center());
        return;
    case RoomUse::StairsUp:
    case RoomUse::StairsDown: {
        const Furnishing& stairs = room.use == RoomUse::StairsUp ? f::Stairs : f::StairHead;
        const Vec2 middle{floor.min.x + stairs.size.x / 2, floor.Center().y};
        // Stairs stand at the west end and are added untested, so they cannot be left out for lack
        // of space.
        layout.pieces.push_back({&stairs, middle, door});
        return stand(f::Plant, Corner(floor, far, right));
    }
    }
}

void Furnisher::FurnishBedroom(const Room& room, Side door) {
    const Rect& floor = room.floor;
    const Side outside = floor.min.y < layout.size.y / 2 ? South : North;
    const bool isMaster = room.use == RoomUse::MasterBedroom;

    const std::optional<Piece> bed =
        isMaster ? Stand(f::DoubleBed, floor, {East, West}, floor.Center())
                 : Stand(f::SingleBed, floor, {outside, West, East}, Corner(floor, outside, West));
    if (bed) {
        const Side head = Opposite(bed->facing);
        const float apart = (bed->furnishing->size.x + f::Nightstand.size.x) / 2 + 2;
        // BackTo does not clamp to the wall's ends as Stand does, so a nightstand that would reach
        // past the floor is dropped here.
        for (const float offset : {-apart, apart})
            if (const Piece stand = BackTo(f::Nightstand, floor, head, bed->middle[AxisAlong(head)] + offset);
                floor.Contains(stand.Area().min) && floor.Contains(stand.Area().max))
                TryAdd(stand);
    }

    if (isMaster) {
        Stand(f::Plant, floor, {West}, Corner(floor, outside, West));
    } else {
        Stand(f::Wardrobe, floor, {door}, floor.Center());
        Stand(f::Desk, floor, {East, West}, floor.Center());
    }
}

void Furnisher::FurnishLounge(const Rect& floor) {
    constexpr float Legroom = 40, WindowSeat = 62;
    // A little north of the centre, but far enough up to keep 62 free between the south wall and
    // the sofa.
    const float middle = std::max(floor.Center().y + 10, floor.min.y + WindowSeat + f::Sofa.size.x / 2);
    const Vec2 table{floor.min.x + f::Sofa.size.z + Legroom + f::CoffeeTable.size.z / 2, middle};
    const float lampAt = middle - (f::Sofa.size.x + f::FloorLamp.size.x) / 2 - 2;
    const float curtainIn = f::Curtain.size.x / 2 + 2;

    // IsFree would refuse the coffee table on its rug and the picture above the sofa, so these
    // pieces go in directly.
    layout.pieces.insert(layout.pieces.end(), {
                                                  BackTo(f::Sofa, floor, West, middle),
                                                  BackTo(f::Picture, floor, West, middle),
                                                  BackTo(f::FloorLamp, Grown(floor, -6), West, lampAt),
                                                  {&f::Rug, table, East},
                                                  {&f::CoffeeTable, table, East},
                                                  BackTo(f::TvStand, floor, East, middle),
                                                  BackTo(f::Plant, Grown(floor, -4), East,
                                                         middle - (f::TvStand.size.x + f::Plant.size.x) / 2 - 8),
                                                  BackTo(f::Curtain, Grown(floor, -3), South, floor.min.x + curtainIn),
                                                  BackTo(f::Curtain, Grown(floor, -3), South, floor.max.x - curtainIn),
                                              });
}

float Furnisher::FurnishKitchen(const Rect& floor, Side counter) {
    constexpr float Aisle = 85;
    const int axis = AxisAlong(counter);

    // The units are stretched to fill the wall exactly.
    std::vector<const Furnishing*> units{&f::Cooker, &f::Sink};
    float length = f::Cooker.size.x + f::Sink.size.x;
    const float room = floor.Size()[axis] - f::Fridge.size.x;
    // Drawers are added while more than 0.7 of another one fits, and the rest is made up by
    // scaling. If cooker and sink took 140, a drawer unit 60 and the space were 300, two drawer
    // units would bring the length to 260, stretched by about 1.15. They go by turns between
    // cooker and sink and at the end.
    for (; length + f::Drawers.size.x * 0.7f < room; length += f::Drawers.size.x)
        units.insert(units.size() % 2 == 0 ? units.begin() + 1 : units.end(), &f::Drawers);

    float along = floor.min[axis], sink = 0;
    for (const Furnishing* unit : units) {
        const float width = unit->size.x * room / length;
        layout.pieces.push_back(BackTo(*unit, floor, counter, along + width / 2, room / length));
        if (unit == &f::Sink)
            sink = along + width / 2;
        along += width;
    }
    // The fridge keeps its own width, which was set aside before the scaling.
    layout.pieces.push_back(BackTo(f::Fridge, floor, counter, along + f::Fridge.size.x / 2));

    if (counter != North) {
        TryAdd({&f::Table, {floor.max.x - f::Table.size.z / 2, floor.Center().y}, East});
        return sink;
    }

    const Piece island{
        &f::Island,
        {floor.max.x - f::Island.size.x / 2, floor.max.y - f::Fridge.size.z - Aisle - f::Island.size.z / 2},
        North};
    const Piece table{
        &f::Table, {floor.max.x - f::Table.size.x / 2 - 4, floor.min.y + f::Table.size.z / 2 + 10}, North};
    // The table goes first, so where the two would collide, the island is the one left out.
    TryAdd(table);
    TryAdd(island);
    return sink;
}

std::optional<Piece> Furnisher::Stand(const Furnishing& furnishing, const Rect& floor,
                                      std::initializer_list<Side> walls, Vec2 near) {
    for (const Side wall : walls) {
        const int axis = AxisAlong(wall);
        const float first = floor.min[axis] + furnishing.size.x / 2, last = floor.max[axis] - furnishing.size.x / 2;
        if (first > last || furnishing.size.z > floor.Size()[1 - axis])
            continue;

        // Moves outward from the wanted spot to both sides. The limit lies one step past the range
        // and positions are clamped, so the very end is tried too: for a range of 50 to 62,
        // starting at 50, the spots are 50, 55, 60 and 62.
        for (float away = 0; away < last - first + SearchStep; away += SearchStep) {
            for (const float side : {1.f, -1.f}) {
                const Piece piece =
                    BackTo(furnishing, floor, wall, Clamp(Clamp(near[axis], first, last) + side * away, first, last));
                if (TryAdd(piece))
                    return piece;
            }
        }
    }
    return {};
}

bool Furnisher::TryAdd(const Piece& piece) {
    const bool isFree = IsFree(piece);
    if (isFree)
        layout.pieces.push_back(piece);
    return isFree;
}

bool Furnisher::IsFree(const Piece& piece) const {
    const Rect area = piece.Area();
    const auto isBlocked = [&](const Opening& opening) {
        // Low pieces may stand before a window: with a sill at 90, up to a height of 102. A door's
        // bottom is 0, so there the limit is 12.
        return piece.furnishing->size.y > opening.bottom + AboveSill && Overlap(area, Approach(opening));
    };
    // Between pieces height does not count; sharing floor area is enough to refuse one.
    return std::ranges::none_of(layout.openings, isBlocked) &&
           std::ranges::none_of(layout.pieces, [&](const Piece& other) { return Overlap(area, other.Area()); });
}

}  // namespace plinth::sample
