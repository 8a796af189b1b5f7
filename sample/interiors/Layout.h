#pragma once

#include "content/interior/Furnishings.h"
#include "engine/math/Shapes.h"
#include "sample/model/RoomType.h"

#include <vector>

namespace plinth::sample {

// A layout is seen from above, in centimetres from the south-west corner of its room type's rectangle.

constexpr float WallHeight = 240, InnerWall = 12, OuterWall = 18;
/// The outer walls stay this far inside the rectangle, clear of the building's own.
constexpr float Clearance = 2;

/// Clockwise, a quarter turn apart.
enum class Side { North, East, South, West };

inline Side Turned(Side side, int quarters) {
    return Side((int(side) + quarters) % 4);
}
inline Side Opposite(Side side) {
    return Turned(side, 2);
}
inline float Yaw(Side side) {
    return 90 * float(side);
}
inline Vec2 Towards(Side side) {
    return std::array<Vec2, 4>{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}[std::size_t(side)];
}
/// The index of the coordinate that changes along a wall on that side.
inline int AxisAlong(Side side) {
    return int(side) % 2;
}
/// The point of a rectangle's side whose coordinate along it is `along`.
Vec2 PointOn(const Rect& area, Side side, float along);
/// A rectangle that is `size.x` wide and `size.y` deep as it faces that way.
Rect Facing(Vec2 middle, Vec2 size, Side facing);

enum class RoomUse { MasterBedroom, Bedroom, Study, Dressing, Bathroom, Entrance, Balcony, StairsUp, StairsDown };

/// A room with walls all round.
struct Room {
    RoomUse use;
    /// Between the faces of its walls.
    Rect floor;
};

enum class OpeningKind {
    EntranceDoor,
    OpenDoor,
    ClosedDoor,
    /// A gap without a frame.
    Passage,
    /// A framed gap between two rooms.
    Archway,
    Window,
    /// From near the floor, in three panes.
    WideWindow,
};

/// A hole in a wall.
struct Opening {
    OpeningKind kind;
    Vec2 middle;
    /// Into its room, as a door swings.
    Side facing;
    float width, depth, bottom, top;
    /// The hinge is on the right of someone who looks along `facing`.
    bool hingedRight = false;
    /// The name under which one may look out of it; empty for most.
    std::string view;

    Rect Area() const { return Facing(middle, {width, depth}, facing); }
};

/// A piece of furniture in its place.
struct Piece {
    const content::Furnishing* furnishing;
    Vec2 middle;
    Side facing;
    /// Of its width.
    float stretch = 1;

    Rect Area() const { return Facing(middle, {furnishing->size.x * stretch, furnishing->size.z}, facing); }
};

/// One level of a flat. What is neither a room nor a wall is the open space of living room, kitchen and hall.
struct Layout {
    Vec2 size;
    /// The living room's part of the open space.
    Rect lounge;
    std::vector<Room> rooms;
    std::vector<Opening> openings;
    std::vector<Piece> pieces;
};

constexpr std::string_view LivingRoomView = "거실";

/// The furnished levels of a room type, from the lowest. Officetels have none.
std::vector<Layout> LayoutsOf(const RoomType& type);

}  // namespace plinth::sample
