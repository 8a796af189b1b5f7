/*
 * Paints the surfaces of the interiors and adds them to the bundle under `interior/`. Planks are
 * computed point by point, tiles are rectangles laid on a ground of grout, and the wallpaper is a
 * mottled sheet with bands painted over it. Tones mix a random value for the whole plank or tile
 * with noise that varies within it, so that pieces differ but do not look flat.
 */
#include "content/generators/Generator.h"
#include "content/kit/Painter.h"

namespace plinth::content::interior {
namespace {

// Floors, walls and tiles are pictures of 2.4 m square.

Color Scaled(Color color, float factor) {
    // Alpha becomes 1 whatever the input had.
    return {color.r * factor, color.g * factor, color.b * factor, 1};
}

/// Planks run along v.
Image Planks(Color dark, Color light) {
    constexpr int Across = 20, Along = 2;
    // Many cells across and few along stretch the noise into streaks that follow the plank.
    constexpr Noise Grain{.seed = 11, .cells = {160, 6}};

    const Paint wood = [=](Vec2 at) {
        const int column = int(at.x * Across);
        // A random shift per column keeps the end joints of neighbouring planks from lining up.
        const float along = (at.y + Scatter(12, column)) * Along;
        // The remainder lets a plank continue over the edge of the picture. With a shift of 0.3,
        // `along` is 0.6 at the bottom and 2.6 at the top, and both give plank 0.
        const float tone = Scatter(13, column, int(along) % Along);
        // The limits differ because the units do: 0.03 of a twentieth and 0.003 of a half are both
        // 0.0015 of the picture, or 3.6 mm.
        const bool joint = Repeat(at.x * Across, 1) < 0.03f || Repeat(along, 1) < 0.003f;
        // Shifting the grain by the tone breaks the streaks between planks of different tones.
        return Scaled(Lerp(dark, light, 0.45f * tone + 0.55f * Grain(at + Vec2(0, tone))), joint ? 0.84f : 1);
    };
    return Painter({640, 640}, wood).ToImage();
}

Image Tiles(IVec2 count, Color dark, Color light, Color grout) {
    constexpr Noise Cloud{.seed = 21, .cells = {12, 12}};
    constexpr float HalfJoint = 0.0014f;

    Painter painter({512, 512}, grout);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const float tone = Scatter(22, x, y);
            // Tiles stop short of their cell on all sides, so joints are 0.0028 wide, about 7 mm.
            // The border of the picture has half a joint, which the next repeat completes.
            painter.Rectangle({Vec2(x, y) / Vec2(count) + HalfJoint, Vec2(x + 1, y + 1) / Vec2(count) - HalfJoint},
                              [=](Vec2 at) { return Lerp(dark, light, 0.4f * tone + 0.6f * Cloud(at)); });
        }
    }
    return painter.ToImage();
}

/// From the skirting board to the cornice.
Image Wallpaper() {
    constexpr Color Trim = Color::Hex(0xFBFAF6), TrimShadow = Color::Hex(0xCFC6B6);
    constexpr float Skirting = 0.034f, Cornice = 0.985f, Line = 0.003f;

    // The shadow bands go first and reach 0.003 further than the trim, which then covers all but a
    // thin line. Bounds of -1 and 2 keep the other edges out of the picture.
    return Painter({256, 512},
                   Mottled({.seed = 31, .cells = {96, 96}, .octaves = 2}, Color::Hex(0xECE5D8), Color::Hex(0xF1EBE0)))
        .Rectangle({{-1, -1}, {2, Skirting + Line}}, TrimShadow)
        .Rectangle({{-1, -1}, {2, Skirting}}, Trim)
        .Rectangle({{-1, Cornice - Line}, {2, 2}}, TrimShadow)
        .Rectangle({{-1, Cornice}, {2, 2}}, Trim)
        .ToImage();
}

void GenerateTextures(BundleWriter& bundle) {
    const auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    // The finished pictures are all held here before the first is added.
    const std::pair<std::string, Image> textures[] = {
        {"planks.jpg", Planks(hex(0xB0906E), hex(0xD5BB9B))},
        {"grain.jpg",
         Painter({256, 256}, Mottled({.seed = 41, .cells = {3, 40}}, hex(0xA2744A), hex(0xBF9566))).ToImage()},
        {"wallpaper.png", Wallpaper()},
        {"bathroom_floor.jpg", Tiles({10, 10}, hex(0x8E979B), hex(0xA9B1B4), hex(0xD0D3D3))},
        {"bathroom_wall.jpg", Tiles({4, 8}, hex(0xD9E2E4), hex(0xF0F3F3), hex(0xB5BDC0))},
        {"balcony_floor.jpg", Tiles({12, 12}, hex(0xC4A48A), hex(0xD9BFA6), hex(0xE9E2D6))},
        {"balcony_wall.jpg", Tiles({10, 24}, hex(0xE6E1D7), hex(0xF4F1EA), hex(0xCFC9BD))},
        {"gate_floor.jpg", Tiles({6, 6}, hex(0x8A857E), hex(0xA8A39B), hex(0x6E6A65))},
        {"gate_wall.jpg", Tiles({4, 2}, hex(0xDAD2C4), hex(0xEEE8DD), hex(0xBDB4A4))},
    };
    for (const auto& [file, image] : textures)
        bundle.AddImage("interior/" + file, image);
}

const Generator textures("interior textures", GenerateTextures);

}  // namespace
}  // namespace plinth::content::interior
