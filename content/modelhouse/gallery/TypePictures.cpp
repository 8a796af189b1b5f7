/*
 * Paints the flat pictures of the unit types: plans with optional dimension overlays, and the
 * harbour as seen from a list of floors. Plan and Measurements read the same Layout, so a plan and
 * its overlay have equal pixel sizes and line up when stacked. The painter takes shares of the
 * picture from 0 to 1, with y = 0 at the bottom, whereas Lettering takes positions in pixels, so
 * text positions are multiplied by the picture's size. Results are pairs of relative file name and
 * image; writing them is left to the caller.
 */
#include "content/modelhouse/gallery/TypePictures.h"

#include "content/kit/Noise.h"
#include "content/modelhouse/gallery/Pictures.h"

#include <fmt/format.h>

namespace plinth::content::modelhouse {
namespace {

using Face = Lettering::Face;

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

constexpr Color Wall = Hex(0x3A3F47), Floor = Hex(0xF7F3EC), Wood = Hex(0xE8D9C0), Tile = Hex(0xDDE6EA),
                Balcony = Hex(0xE9ECE4), Ink = Hex(0x2A2F38), Measure = Hex(0xC2410C);

/// A room of a plan in shares of the picture, its floor, and its name.
struct Room {
    Rect area;
    // Measurements also picks the room to dimension by this colour, so it is more than decoration.
    Color floor;
    const char* name;
};

/// The layout of one type: its size in pixels and its rooms. Wider types have more rooms.
struct Layout {
    // Serves both as the label in the plan's corner and as the stem of its file names.
    const char* type;
    IVec2 size;
    std::vector<Room> rooms;
    bool measured;
};

std::vector<Layout> Layouts() {
    const std::vector<Room> twoRooms = {
        {{{0.04f, 0.06f}, {0.52f, 0.62f}}, Wood, "거실"},  {{{0.52f, 0.06f}, {0.96f, 0.5f}}, Floor, "침실1"},
        {{{0.52f, 0.5f}, {0.96f, 0.94f}}, Floor, "침실2"}, {{{0.04f, 0.62f}, {0.32f, 0.94f}}, Floor, "주방"},
        {{{0.32f, 0.62f}, {0.52f, 0.94f}}, Tile, "욕실"},
    };
    const std::vector<Room> threeRooms = {
        {{{0.04f, 0.06f}, {0.44f, 0.6f}}, Wood, "거실"},    {{{0.44f, 0.06f}, {0.7f, 0.5f}}, Floor, "침실1"},
        {{{0.7f, 0.06f}, {0.96f, 0.5f}}, Floor, "침실2"},   {{{0.7f, 0.5f}, {0.96f, 0.94f}}, Floor, "침실3"},
        {{{0.04f, 0.6f}, {0.3f, 0.94f}}, Floor, "주방"},    {{{0.3f, 0.6f}, {0.44f, 0.94f}}, Tile, "욕실1"},
        {{{0.44f, 0.5f}, {0.7f, 0.94f}}, Tile, "드레스룸"},
    };
    // The terrace fills the strip from 0 to 0.06 that the rooms leave free. Both lists are still
    // unframed here, and framed takes its list by value, so reusing one for several types never
    // shrinks it twice.
    std::vector<Room> terrace = threeRooms;
    terrace.push_back({{{0.04f, 0.0f}, {0.96f, 0.06f}}, Balcony, "테라스"});
    // The rooms leave a margin for the dimension lines.
    const auto framed = [](std::vector<Room> rooms) {
        // Maps x to 0.08 + 0.88x and y to 0.08 + 0.8y. The outer walls at x 0.04 and 0.96 land on
        // 0.115 and 0.925, and those at y 0.06 and 0.94 on 0.128 and 0.832. Measurements has these
        // ends written in as numbers, so change both together.
        for (Room& room : rooms)
            for (Vec2* corner : {&room.area.min, &room.area.max})
                *corner = Vec2(0.08f, 0.08f) + *corner * Vec2(0.88f, 0.8f);
        return rooms;
    };
    return {
        {"63B", {1000, 600}, framed(twoRooms), true},  {"92B", {1000, 700}, framed(threeRooms), true},
        {"104A", {1000, 760}, framed(terrace), true},  {"104B", {1000, 760}, framed(terrace), true},
        {"104C", {1000, 760}, framed(terrace), false},
    };
}

Image Plan(const Layout& layout, const Lettering& lettering) {
    Painter painter(layout.size, Hex(0xFFFFFF));
    const float thick = 6.f / float(layout.size.y);
    for (const Room& room : layout.rooms) {
        painter.Rectangle(room.area, room.floor);
        painter.Frame(room.area, thick, Wall);
        // For the living room of 63B the framed centre is (0.326, 0.352), which on 1000 by 600
        // pixels is about (326, 211).
        const Vec2 middle = room.area.Center() * Vec2(layout.size);
        lettering.DrawCentred(painter, layout.size, room.name, middle, 30, Ink, Face::Bold);
    }
    lettering.Draw(painter, layout.size, layout.type, {float(layout.size.x) - 110, 10}, 24, Ink.WithAlpha(0.6f),
                   Face::Bold);
    return painter.ToImage();
}

// Dimension lines over the outer walls, in millimetres, on a clear ground so that the plan shows through.
Image Measurements(const Layout& layout, const Lettering& lettering) {
    // The clear ground has the lines' own colour at zero alpha, so mixing a line with the ground
    // changes the opacity and not the hue.
    Painter painter(layout.size, Measure.WithAlpha(0));
    const Vec2 size(layout.size);
    const float line = 3 / size.y;
    const auto dimension = [&](Vec2 from, Vec2 to, int millimetres) {
        painter.Line({from, to}, line, Measure);
        // End ticks cross the line at right angles. The exact comparison of floats works because
        // callers pass the same x expression for both ends of a vertical line.
        const Vec2 across = from.x == to.x ? Vec2(0.012f, 0) : Vec2(0, 0.02f);
        painter.Line({from - across, from + across}, line, Measure);
        painter.Line({to - across, to + across}, line, Measure);
        // The label moves off its line by pixels, to the right of a vertical one and below a
        // horizontal one, which puts the outer labels between line and plan.
        const Vec2 middle = (from + to) / 2.f * size + (from.x == to.x ? Vec2(44, 0) : Vec2(0, -26));
        lettering.DrawCentred(painter, layout.size, fmt::format("{}", millimetres), middle, 22, Measure, Face::Bold);
    };
    const int width = layout.size.x * 12, depth = layout.size.y * 12;
    dimension({0.115f, 0.955f}, {0.925f, 0.955f}, width);
    dimension({0.025f, 0.13f}, {0.025f, 0.83f}, depth);
    // Wood marks the living room, the one room with that floor in either room list; a second
    // wooden room would get a line too.
    for (const Room& room : layout.rooms)
        if (room.floor == Wood)
            dimension({room.area.min.x + 0.02f, room.area.min.y + 0.12f},
                      {room.area.max.x - 0.02f, room.area.min.y + 0.12f},
                      int((room.area.max.x - room.area.min.x) * float(width)));
    return painter.ToImage();
}

}  // namespace

std::vector<std::pair<std::string, Image>> PlanImages(const Lettering& lettering) {
    std::vector<std::pair<std::string, Image>> images;
    for (const Layout& layout : Layouts()) {
        images.emplace_back(std::string(layout.type) + ".png", Plan(layout, lettering));
        if (layout.measured)
            images.emplace_back(std::string(layout.type) + "_measure.png", Measurements(layout, lettering));
    }
    return images;
}

std::vector<std::pair<std::string, Image>> WindowViews(const Lettering& lettering) {
    // Half as tall as wide, as the windows are; the view through one shows about a third of its width.
    constexpr IVec2 Size{1536, 768};
    const std::pair<const char*, std::vector<int>> types[] = {
        {"63A", {2, 5, 10, 15, 20, 25, 30, 35, 40}},
        {"92A", {2, 5, 10, 15, 20, 25, 30, 35}},
        {"104D", {1}},
    };
    std::vector<std::pair<std::string, Image>> views;
    for (const auto& [type, floors] : types)
        for (const int floor : floors) {
            // Painted afresh for each view, since the trees and the tag are drawn into it.
            Painter painter = Harbour(Size, false);
            // Treetops in front, lower the higher one stands.
            const float crowns = 0.42f - 0.012f * float(floor);
            const Color leaf = Hex(0x4F7F45), light = Hex(0x7BAA5E);
            // The scatter calls take the tree's index and not the floor, so every view has the
            // same row of trees, merely lower.
            for (int i = 0; i < 18; ++i) {
                const float x = (float(i) + 0.5f) / 18, radius = 0.06f + 0.03f * Scatter(11, i);
                painter.Circle({x, crowns - 0.05f * Scatter(12, i)}, radius, Lerp(leaf, light, Scatter(13, i)));
            }
            // Fills the ground below the crowns. Floor 2 gives crowns at 0.396 and a fill up to
            // 0.346; at floor 40 crowns is -0.06, and the clamp keeps the rectangle from turning
            // upside down.
            painter.Rectangle({{0, 0}, {1, std::max(crowns - 0.05f, 0.f)}}, leaf);
            // A tag of the floor on the water, where the eye first looks, clear of the towers and the notice above.
            const std::string label = fmt::format("{}층", floor);
            const Vec2 tag(0.5f, 0.2f);
            // The text's width plus 15 pixels on either side, turned into a share of the picture's
            // width.
            const float tagWidth = (lettering.Width(label, 30, Face::Bold) + 30) / float(Size.x);
            painter.Rectangle({{tag.x - tagWidth / 2, tag.y - 0.03f}, {tag.x + tagWidth / 2, tag.y + 0.03f}},
                              Hex(0xFFFFFF).WithAlpha(0.85f), 0.012f);
            lettering.DrawCentred(painter, Size, label, tag * Vec2(Size), 30, Ink, Face::Bold);
            views.emplace_back(fmt::format("{}/{}f.jpg", type, floor), painter.ToImage());
        }
    return views;
}

}  // namespace plinth::content::modelhouse
