/*
 * Paints ground patches through MapPainter, either as a mask whose pixels hold the kind of ground
 * or as a coloured map with the town beneath.
 */
#include "sample/pictures/Maps.h"

#include "sample/pictures/MapPainter.h"

namespace plinth::sample {
namespace {

constexpr Color Countryside = Color::Hex(0xB4C89C);

Color MapColor(GroundMask kind) {
    switch (kind) {
    case GroundMask::Grass: return Color::Hex(0xA3C585);
    case GroundMask::CarRoad: return Color::Hex(0xA9ADB3);
    default: return Color::Hex(0xE6E1D6);
    }
}

Color MaskColor(GroundMask kind) {
    // The painter multiplies by 255 again, so a kind numbered 3 is stored as the byte 3.
    return {float(kind) / 255};
}

void Paint(MapPainter& painter, std::vector<Patch> patches, Color (*colorOf)(GroundMask)) {
    // Later fills cover earlier ones, so ascending order lets the higher kind show, and a stable
    // sort keeps the given order within a kind. The patches are a copy, which leaves the caller's
    // order alone.
    std::ranges::stable_sort(patches, {}, &Patch::kind);
    for (const Patch& patch : patches)
        painter.Fill(patch.outline, colorOf(patch.kind));
}

}  // namespace

Image DrawMask(const Grounds& grounds, int width) {
    Image mask(width, width, PixelFormat::R8);
    MapPainter painter(mask, grounds.MaskArea());
    Paint(painter, grounds.patches, MaskColor);
    return mask;
}

Image DrawMap(const Complex& complex, float radius, int width) {
    Image map = Image::Filled(width, width, Countryside);
    MapPainter painter(map, {Vec2(-radius), Vec2(radius)});
    for (const MapArea& area : complex.town.map)
        painter.Fill(area.outline, area.color);
    // After the town's areas, so that the complex's own ground lies on top.
    Paint(painter, complex.grounds.patches, MapColor);
    return map;
}

}  // namespace plinth::sample
