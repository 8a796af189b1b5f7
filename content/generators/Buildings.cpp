/*
 * Paints wall pictures by day and by night, a blank wall, a tint picture and a roof picture, and
 * registers them as the group "buildings". A wall is a grid of Bays by Floors cells, and a bay's
 * layout is a list of openings in shares of a cell. WallByDay and WallLights walk the same cells
 * and place openings through the same Cell::Area, so the lights fall exactly on the glass. Day
 * painting goes from back to front, with later rectangles over earlier ones. Variety comes from
 * Cell::Chance, with a seed of its own for each decision.
 */
#include "content/generators/Generator.h"
#include "content/kit/Painter.h"

namespace plinth::content {
namespace {

/// A wall's picture has several bays and floors, so that blinds and lit windows differ. The materials scale it to
/// match.
constexpr int Bays = 2, Floors = 8;

constexpr Color Plaster = Color::Hex(0xFAFAF8), Joint = Color::Hex(0xE3E5E6), WindowFrame = Color::Hex(0xEEF0F1);
// Used only in translucent layers, for shadows.
constexpr Color Shade = Color::Hex(0x27323F);

// Heights, as shares of a floor.
constexpr float SlabTop = 0.13f, RailTop = 0.42f, Sill = 0.4f, Lintel = 0.82f;

// Sets where an opening starts, how it is painted and whether it can be lit.
enum class OpeningKind { Balcony, Window, Louvre };

/// Across a bay, from 0 to 1.
struct Opening {
    OpeningKind kind;
    float left, right;
    int panes = 1;
};

// Chance tells openings apart by the hundredths of `left`, here 9, 36 and 48, so no two in a bay
// may share them.
constexpr Opening WideBay[] = {{OpeningKind::Window, 0.09f, 0.29f, 2},
                               {OpeningKind::Louvre, 0.36f, 0.41f},
                               {OpeningKind::Balcony, 0.48f, 0.92f, 3}};
constexpr Opening NarrowBay[] = {{OpeningKind::Window, 0.1f, 0.32f, 2}, {OpeningKind::Balcony, 0.45f, 0.9f, 2}};

/// One floor of one bay in the picture. Every second bay is mirrored.
struct Cell {
    int bay, floor;

    Rect Area(float left, float bottom, float right, float top) const {
        // Swapping the edges as they are mirrored keeps left below right. In bay 1, a window from
        // 0.09 to 0.29 goes to 0.71 to 0.91, which is 0.855 to 0.955 of the picture.
        if (bay % 2 == 1)
            std::tie(left, right) = std::pair(1 - right, 1 - left);
        const Vec2 corner(bay, floor), count(Bays, Floors);
        return {(corner + Vec2(left, bottom)) / count, (corner + Vec2(right, top)) / count};
    }

    /// Differs from opening to opening.
    float Chance(std::uint32_t seed, const Opening& opening) const {
        return Scatter(seed, bay, floor, int(opening.left * 100));
    }
};

void ForEachCell(const std::function<void(Cell)>& paint) {
    for (int floor = 0; floor < Floors; ++floor) {
        for (int bay = 0; bay < Bays; ++bay)
            paint({bay, floor});
    }
}

Paint Vertical(Rect area, Color bottom, Color top) {
    return LinearGradient(area.min, bottom, {area.min.x, area.max.y}, top);
}

// Glass, mullions, ledges and lights all take their lower edge from here, so they move together.
float BottomOf(const Opening& opening) {
    return opening.kind == OpeningKind::Window ? Sill : SlabTop;
}

Rect AreaOf(Cell cell, const Opening& opening) {
    return cell.Area(opening.left, BottomOf(opening), opening.right, Lintel);
}

void PaintMullions(Painter& painter, Cell cell, const Opening& opening, Color color) {
    constexpr float HalfWidth = 0.0045f;
    // Starts at 1 because the edges get no bar: three panes have two bars, and a single pane has
    // none.
    for (int i = 1; i < opening.panes; ++i) {
        const float x = Lerp(opening.left, opening.right, float(i) / float(opening.panes));
        painter.Rectangle(cell.Area(x - HalfWidth, BottomOf(opening), x + HalfWidth, Lintel), color);
    }
}

void PaintGlass(Painter& painter, Cell cell, const Opening& opening) {
    const Rect area = AreaOf(cell, opening);
    const Color glass = Lerp(Color::Hex(0x5E7790), Color::Hex(0x86A0B8), cell.Chance(1, opening));
    painter.Rectangle(area, Vertical(area, Lerp(glass, Color::Hex(0xC3D1DC), 0.45f), glass));

    // One number decides both whether there is a blind and how far it hangs. At 0.2 it ends at
    // 0.82 - 0.12 - 0.2 = 0.5; just under the limit of 0.3 it ends at 0.4, the window's sill.
    if (const float blind = cell.Chance(2, opening); blind < 0.3f)
        painter.Rectangle(cell.Area(opening.left, Lintel - 0.12f - blind, opening.right, Lintel),
                          Plaster.WithAlpha(0.35f));
    PaintMullions(painter, cell, opening, WindowFrame);

    // The lintel's shadow sets the glass back into the wall.
    const Rect reveal = cell.Area(opening.left, Lintel - 0.1f, opening.right, Lintel);
    // Painted last, so it also darkens the blind and the frames.
    painter.Rectangle(reveal, Vertical(reveal, Shade.WithAlpha(0), Shade.WithAlpha(0.5f)));
}

void PaintLedge(Painter& painter, Cell cell, const Opening& opening, float thickness) {
    constexpr float Overhang = 0.012f, ShadowDepth = 0.035f;
    const float left = opening.left - Overhang, right = opening.right + Overhang, top = BottomOf(opening);
    // The ledge covers all but the lowest 0.035 of this. Under a balcony it ends at 0.13 - 0.08 -
    // 0.035 = 0.015, still inside the cell.
    painter.Rectangle(cell.Area(left, top - thickness - ShadowDepth, right, top), Shade.WithAlpha(0.2f));
    painter.Rectangle(cell.Area(left, top - thickness, right, top), colors::White);
}

void PaintRailing(Painter& painter, Cell cell, const Opening& opening) {
    constexpr int Bars = 20;
    constexpr float HalfBar = 0.002f, RailThickness = 0.035f;

    painter.Rectangle(cell.Area(opening.left, SlabTop, opening.right, RailTop), colors::White.WithAlpha(0.3f));
    // Inclusive, so that both ends get a bar: 21 bars around 20 gaps.
    for (int i = 0; i <= Bars; ++i) {
        const float x = Lerp(opening.left, opening.right, float(i) / Bars);
        painter.Rectangle(cell.Area(x - HalfBar, SlabTop, x + HalfBar, RailTop), WindowFrame);
    }
    painter.Rectangle(cell.Area(opening.left, RailTop - RailThickness, opening.right, RailTop), colors::White);
}

/// Hides an air conditioner.
void PaintLouvre(Painter& painter, Cell cell, const Opening& opening) {
    constexpr int Slats = 9;
    constexpr float Pitch = (Lintel - SlabTop) / Slats;

    painter.Rectangle(AreaOf(cell, opening), Color::Hex(0xDDE1E4));
    for (int i = 0; i < Slats; ++i) {
        const float y = SlabTop + float(i) * Pitch;
        // The upper 40% of a step is the dark gap between slats. The last gap ends at the lintel,
        // since nine steps fill the height.
        painter.Rectangle(cell.Area(opening.left, y + Pitch * 0.6f, opening.right, y + Pitch), Color::Hex(0x9CA6AF));
    }
}

void PaintOpening(Painter& painter, Cell cell, const Opening& opening) {
    if (opening.kind == OpeningKind::Louvre)
        return PaintLouvre(painter, cell, opening);

    const bool isBalcony = opening.kind == OpeningKind::Balcony;
    PaintGlass(painter, cell, opening);
    PaintLedge(painter, cell, opening, isBalcony ? 0.08f : 0.03f);
    if (isBalcony)
        PaintRailing(painter, cell, opening);
}

Image WallByDay(IVec2 size, std::span<const Opening> bay) {
    Painter painter(size, Plaster);
    ForEachCell([&](Cell cell) {
        painter.Rectangle(cell.Area(0, 0, 1, 0.018f), Joint);
        for (const Opening& opening : bay)
            PaintOpening(painter, cell, opening);
    });
    return painter.ToImage();
}

Image WallLights(std::span<const Opening> bay) {
    constexpr float ShareLit = 0.55f;

    Painter painter({256, 256}, colors::Black);
    ForEachCell([&](Cell cell) {
        for (const Opening& opening : bay) {
            // A louvre has no glass to light. Other openings stay black where their number exceeds
            // 0.55.
            if (opening.kind == OpeningKind::Louvre || cell.Chance(3, opening) > ShareLit)
                continue;

            const Rect area = AreaOf(cell, opening);
            const Color lamp = Lerp(Color::Hex(0xF5B862), Color::Hex(0xFFF0CF), cell.Chance(4, opening));
            painter.Rectangle(area, Vertical(area, Lerp(lamp, colors::Black, 0.3f), lamp));
            PaintMullions(painter, cell, opening, colors::Black.WithAlpha(0.7f));
        }
    });
    return painter.ToImage();
}

/// One floor.
Image BlankWall() {
    return Painter({4, 64}, Plaster).Rectangle({{0, 0}, {1, 0.03f}}, Joint).ToImage();
}

/// How strongly a floor takes its room type's colour: a column each for its front, its back and its sides.
Image Tint() {
    const auto strength = [](float value) { return Color{value, value, value}; };
    Painter painter({256, 64}, strength(0.04f));
    // Ends at SlabTop, level with the foot of the balcony glass.
    painter.Rectangle({{0, 0}, {0.5f, SlabTop}}, strength(0.68f));
    painter.Rectangle({{0, 0.97f}, {0.5f, 1}}, strength(0.68f));
    painter.Rectangle({{0.5f, 0}, {1, 0.06f}}, strength(0.4f));
    return painter.ToImage();
}

/// Walls at the bottom left, with a darker coping, and tops at the bottom right.
Image RoofTop() {
    Painter painter({64, 64}, Plaster);
    painter.Rectangle({{0, 0.42f}, {0.5f, 0.6f}}, Color::Hex(0xB4BCC5));
    painter.Rectangle({{0.5f, 0}, {1, 1}}, Color::Hex(0xF1F2F2));
    return painter.ToImage();
}

void GenerateBuildings(BundleWriter& bundle) {
    // Both painters get the same layout. The sizes may differ, as everything is placed in shares
    // of the picture.
    bundle.AddImage("buildings/wide.png", WallByDay({1024, 1024}, WideBay));
    bundle.AddImage("buildings/wide_lights.png", WallLights(WideBay));
    bundle.AddImage("buildings/narrow.png", WallByDay({512, 512}, NarrowBay));
    bundle.AddImage("buildings/narrow_lights.png", WallLights(NarrowBay));
    bundle.AddImage("buildings/blank.png", BlankWall());
    bundle.AddImage("buildings/tint.png", Tint());
    bundle.AddImage("buildings/rooftop.png", RoofTop());
}

// The constructor does the registering, so this must stay although nothing refers to it.
const Generator buildings("buildings", GenerateBuildings);

}  // namespace
}  // namespace plinth::content
