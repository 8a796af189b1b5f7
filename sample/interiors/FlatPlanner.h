#pragma once

#include "sample/interiors/Layout.h"

#include <optional>

namespace plinth::sample {

/// Draws a layout room by room, gives the rooms their windows, and at last furnishes them.
class FlatPlanner {
public:
    /// The middle lines of the walls around an area, or the edge of the flat.
    struct Lines {
        float west, south, east, north;
    };

    explicit FlatPlanner(Vec2 size) { layout.size = size; }

    /// `doorAt` is the coordinate of the way in, along the side `door`.
    void Add(RoomUse use, Lines lines, Side door, float doorAt, OpeningKind kind = OpeningKind::OpenDoor);
    /// The front door is opposite the side that opens to the hall.
    void AddEntrance(Lines lines, Side hall, float doorAt);

    // Parts of the open space.

    /// At the front, with walls to the west and east.
    void AddLounge(Lines lines);
    void AddKitchen(Lines lines, Side counter);
    void AddLibrary(Lines lines) { library = FloorWithin(lines); }

    Layout Finish();

private:
    Rect FloorWithin(Lines lines) const;
    bool IsOuter(const Rect& floor, Side side) const;
    Opening& Open(OpeningKind kind, const Rect& floor, Side side, float along, float width);
    void AddWindow(const Room& room, Side side);

    Layout layout;
    std::vector<Side> doors;
    std::optional<Rect> kitchen, library;
    Side counterSide = Side::North;
};

}  // namespace plinth::sample
