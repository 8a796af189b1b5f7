/*
 * Turns rooms given by their wall lines into floors with doors, windows and furniture. The Add
 * calls record floors and openings, and Finish furnishes them, so Finish must come last. The
 * kitchen is only noted until then, because its window is placed by where the sink ends up. Finish
 * moves the layout out, after which the planner is spent.
 */
#include "sample/interiors/FlatPlanner.h"

#include "sample/interiors/Furnisher.h"

namespace plinth::sample {

using enum OpeningKind;
namespace f = content::furnishings;

namespace {

constexpr float DoorHeight = 210, WindowSill = 90, WindowTop = 220, LowSill = 20, KitchenSill = 118;
constexpr float PassageWidth = 100, SlidingDoorWidth = 220, KitchenWindowWidth = 86;
/// The wall left on either side of a window that fills its room's front.
constexpr float Pier = 34;

float WidthOf(OpeningKind kind) {
    switch (kind) {
    case EntranceDoor: return f::EntranceDoor.size.x;
    case OpenDoor: return f::OpenDoor.size.x;
    case ClosedDoor: return f::Door.size.x;
    case WideWindow: return SlidingDoorWidth;
    default: return PassageWidth;
    }
}

}  // namespace

void FlatPlanner::Add(RoomUse use, Lines lines, Side door, float doorAt, OpeningKind kind) {
    const Room room{use, FloorWithin(lines)};
    layout.rooms.push_back(room);
    // Finish pairs this list with the rooms by index, so both must grow together.
    doors.push_back(door);

    Opening& way = Open(kind, room.floor, door, doorAt, WidthOf(kind));
    // The dot product tells on which side of the room's middle the door lies; a central door gives
    // false. The reference holds only until the next Open, which may move the openings, so this
    // comes before the windows.
    way.hingedRight = Dot(way.middle - room.floor.Center(), Towards(Turned(way.facing, 1))) > 0;

    for (const Side side : {Side::South, Side::North})
        if (IsOuter(room.floor, side) && use != RoomUse::Bathroom && use != RoomUse::Dressing)
            AddWindow(room, side);
}

void FlatPlanner::AddEntrance(Lines lines, Side hall, float doorAt) {
    Add(RoomUse::Entrance, lines, hall, doorAt, Passage);
    Open(EntranceDoor, layout.rooms.back().floor, Opposite(hall), doorAt, WidthOf(EntranceDoor));
}

void FlatPlanner::AddLounge(Lines lines) {
    const Rect& lounge = layout.lounge = FloorWithin(lines);
    Opening& window = Open(WideWindow, lounge, Side::South, lounge.Center().x, lounge.Width() - 2 * Pier);
    window.bottom = LowSill;
    window.view = LivingRoomView;
}

void FlatPlanner::AddKitchen(Lines lines, Side counter) {
    kitchen = FloorWithin(lines);
    counterSide = counter;
}

Layout FlatPlanner::Finish() {
    Furnisher furnisher(layout);
    furnisher.FurnishLounge(layout.lounge);
    if (library)
        furnisher.Furnish({RoomUse::Study, *library}, Side::South);

    if (kitchen) {
        const float sink = furnisher.FurnishKitchen(*kitchen, counterSide);
        if (counterSide == Side::North) {
            Opening& window = Open(Window, *kitchen, counterSide, sink, KitchenWindowWidth);
            window.bottom = KitchenSill;
            window.view = "주방";
        }
    }

    for (std::size_t i = 0; i < layout.rooms.size(); ++i)
        furnisher.Furnish(layout.rooms[i], doors[i]);
    // A returned member is not moved by itself, so std::move saves a copy.
    return std::move(layout);
}

Rect FlatPlanner::FloorWithin(Lines lines) const {
    // Rooms on both sides of a line each give up half an inner wall. At the flat's edge, the limit
    // set by clearance and outer wall takes over.
    const Vec2 outer(Clearance + OuterWall);
    return {glm::max(Vec2(lines.west, lines.south) + InnerWall / 2, outer),
            glm::min(Vec2(lines.east, lines.north) - InnerWall / 2, layout.size - outer)};
}

bool FlatPlanner::IsOuter(const Rect& floor, Side side) const {
    // Looks just past an outer wall from the middle of the side. The extra 1 steps over the flat's
    // edge instead of landing on it.
    const Vec2 beyond =
        PointOn(floor, side, floor.Center()[AxisAlong(side)]) + Towards(side) * (Clearance + OuterWall + 1);
    return !Rect{{}, layout.size}.Contains(beyond);
}

Opening& FlatPlanner::Open(OpeningKind kind, const Rect& floor, Side side, float along, float width) {
    const float depth = IsOuter(floor, side) ? OuterWall : InnerWall;
    const Vec2 middle = PointOn(floor, side, std::round(along)) + Towards(side) * depth / 2.f;
    const float top = kind == Window || kind == WideWindow ? WindowTop : DoorHeight;
    // An even width puts both ends a whole number away from the rounded middle: 331 becomes 330.
    const float evenWidth = 2 * std::floor(width / 2);
    return layout.openings.emplace_back(Opening{kind, middle, Opposite(side), evenWidth, depth, 0, top, false, {}});
}

void FlatPlanner::AddWindow(const Room& room, Side side) {
    const float widest = room.floor.Width() - 2 * Pier;
    // A front balcony gets the wide window only if more than 186 remains between the piers; a
    // narrower one takes an ordinary window.
    const bool isFrontBalcony = room.use == RoomUse::Balcony && side == Side::South && widest > SlidingDoorWidth - Pier;

    Opening& window = isFrontBalcony
                          ? Open(WideWindow, room.floor, side, room.floor.Center().x, widest)
                          : Open(Window, room.floor, side, room.floor.Center().x, std::min(widest, f::Window.size.x));
    window.bottom = isFrontBalcony ? LowSill : WindowSill;
    if (isFrontBalcony || room.use == RoomUse::MasterBedroom)
        window.view = "안방";
    else if (room.use == RoomUse::Bedroom || room.use == RoomUse::Study)
        window.view = "침실";
}

}  // namespace plinth::sample
