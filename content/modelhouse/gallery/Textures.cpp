/*
 * Paints the gallery's surfaces from noise and scattered numbers with fixed seeds. Each function
 * returns a finished picture, and AddTextures writes them all to the bundle under the paths it
 * lists. Most colours are a blend of two tones, where one number per slab, board or batten sets it
 * apart from its neighbours and noise varies the surface within it. Floors and walls are painted
 * with a repeating wrap, since they are laid side by side.
 */
#include "content/kit/Painter.h"
#include "content/modelhouse/gallery/Gallery.h"

namespace plinth::content::modelhouse {
namespace {

// Each picture covers 2.4 m square unless it says otherwise, so that joints come out at real sizes.

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

Color Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, 1};
}

/// Large honed slabs, 1.2 by 0.6 m, with faint veins that wander across them.
Image Stone(Color dark, Color light, Color joint, std::uint32_t seed) {
    constexpr IVec2 Slabs{2, 4};
    // A share of the 2.4 m picture: about 3 mm on each slab's side, so joints are nearly 6 mm
    // wide.
    constexpr float HalfJoint = 0.0012f;
    const Noise cloud{.seed = seed, .cells = {6, 6}};
    const Noise veins{.seed = seed + 1, .cells = {3, 9}, .octaves = 4};

    Painter painter({512, 512}, joint, ImageWrap::Repeat);
    for (int y = 0; y < Slabs.y; ++y)
        for (int x = 0; x < Slabs.x; ++x) {
            const float tone = Scatter(seed + 2, x, y);
            // Each slab reads the noise from a place of its own, so its clouds and veins break off
            // at the joints as in separately cut stone.
            const Vec2 shift{Scatter(seed + 3, x, y), Scatter(seed + 4, x, y)};
            painter.Rectangle({Vec2(x, y) / Vec2(Slabs) + HalfJoint, Vec2(x + 1, y + 1) / Vec2(Slabs) - HalfJoint},
                              [=](Vec2 at) {
                                  // A vein runs where the noise passes through 0.5. Within 0.012
                                  // of that the stone is darkened by 5 percent.
                                  const float vein = std::abs(veins(at + shift) - 0.5f);
                                  const float shade = 0.35f * tone + 0.65f * cloud(at + shift);
                                  return Scaled(Lerp(dark, light, shade), vein < 0.012f ? 0.95f : 1);
                              });
        }
    return painter.ToImage();
}

/// Boards along v, `across` of them side by side.
Image Boards(int across, int along, Color dark, Color light, float jointShade, std::uint32_t seed) {
    const Noise grain{.seed = seed, .cells = {8 * across, 5}};
    const Paint wood = [=](Vec2 at) {
        const int column = int(at.x * float(across));
        // Counts boards along the column, from a start that differs by column so that the end
        // joints are staggered. With two boards along and a start of 0.7, the picture's top edge
        // is at 3.4 and its bottom edge at 1.4. The modulo below makes both board 1, so the tone
        // carries on across the seam.
        const float length = (at.y + Scatter(seed + 1, column)) * float(along);
        const float tone = Scatter(seed + 2, column, int(length) % along);
        // With 12 boards across, each is 20 cm wide and the long joint 5 mm. With two along, the
        // end joint is 0.4 percent of 1.2 m, also about 5 mm.
        const bool joint = Repeat(at.x * float(across), 1) < 0.025f || Repeat(length, 1) < 0.004f;
        return Scaled(Lerp(dark, light, 0.4f * tone + 0.6f * grain(at + Vec2(0, tone))), joint ? jointShade : 1);
    };
    return Painter({512, 512}, wood, ImageWrap::Repeat).ToImage();
}

/// Upright battens with dark gaps, on the wall behind the reception; 2.4 m wide, one storey high.
Image Battens() {
    constexpr int Count = 32;
    const Noise grain{.seed = 61, .cells = {Count * 3, 4}};
    const Paint wood = [=](Vec2 at) {
        // Position within one batten and its gap, 7.5 cm together: the first 0.8 is wood, 6 cm,
        // and the rest is gap.
        const float across = Repeat(at.x * Count, 1);
        const float tone = Scatter(62, int(at.x * Count));
        const Color face = Lerp(Hex(0xB58A5E), Hex(0xD2AA7C), 0.5f * tone + 0.5f * grain(at));
        // Darkens towards the edges as if they were rounded. The fourth power keeps the middle
        // flat: 1 at the centre, 0.98 half way out and 0.75 at the edge.
        const float rounded = 1 - 0.25f * std::pow(std::abs(across - 0.4f) / 0.4f, 4.f);
        return across > 0.8f ? Hex(0x3B2F25) : Scaled(face, rounded);
    };
    return Painter({512, 256}, wood, ImageWrap::Repeat).ToImage();
}

Image Plaster() {
    return Painter({256, 256}, Mottled({.seed = 71, .cells = {24, 24}}, Hex(0xEFEAE1), Hex(0xF7F3EC)),
                   ImageWrap::Repeat)
        .ToImage();
}

/// A wool rug of 1 m: soft flecks in a frame.
Image Wool(Color field, Color border) {
    const Noise flecks{.seed = 81, .cells = {90, 90}, .octaves = 1};
    return Painter({512, 512}, [=](Vec2 at) { return Scaled(field, 0.94f + 0.12f * flecks(at)); })
        .Frame({{0.04f, 0.04f}, {0.96f, 0.96f}}, 0.035f, border)
        .Frame({{0.1f, 0.1f}, {0.9f, 0.9f}}, 0.006f, border)
        .ToImage();
}

/// White marble of 1.2 m.
Image Marble() {
    const Noise cloud{.seed = 91, .cells = {4, 4}};
    const Noise veins{.seed = 92, .cells = {2, 5}, .octaves = 5};
    return Painter(
               {512, 512},
               [=](Vec2 at) {
                   const float vein = std::abs(veins(at) - 0.5f);
                   const Color base = Lerp(Hex(0xECE9E4), Hex(0xFAF9F6), cloud(at));
                   // On a vein only a quarter of the base colour is left. It returns evenly with
                   // distance: 0.01 away gives 0.625 of it, and from 0.02 on it is whole.
                   return Lerp(Hex(0xA7A29B), base, std::min(1.f, vein / 0.02f) * 0.75f + 0.25f);
               },
               ImageWrap::Repeat)
        .ToImage();
}

/// The furniture's grain, as the catalogue paints it.
Image Grain() {
    return Painter({256, 256}, Mottled({.seed = 41, .cells = {3, 40}}, Hex(0xA2744A), Hex(0xBF9566))).ToImage();
}

}  // namespace

void AddTextures(BundleWriter& bundle) {
    // Every picture is painted before the first is written, so all of them are in memory at once.
    const std::pair<std::string, Image> textures[] = {
        {"gallery/textures/stone.jpg", Stone(Hex(0xD5CBBB), Hex(0xE6DED1), Hex(0xC0B5A4), 11)},
        {"gallery/textures/dark_stone.jpg", Stone(Hex(0x8E8A84), Hex(0xA7A39C), Hex(0x77736D), 21)},
        {"gallery/textures/oak.jpg", Boards(12, 2, Hex(0xC3A27C), Hex(0xDCC3A1), 0.86f, 31)},
        {"gallery/textures/deck.jpg", Boards(16, 1, Hex(0x8F6A4A), Hex(0xAE8660), 0.6f, 41)},
        {"gallery/textures/battens.jpg", Battens()},
        {"gallery/textures/plaster.jpg", Plaster()},
        {"gallery/textures/marble.jpg", Marble()},
        {"gallery/textures/rug_sand.jpg", Wool(Hex(0xDCCFBC), Hex(0xB59E7E))},
        {"gallery/textures/rug_sage.jpg", Wool(Hex(0xA9B5A0), Hex(0xE9E2D3))},
        {"gallery/textures/lawn.jpg",
         Painter({256, 256}, Mottled({.seed = 101, .cells = {16, 16}}, Hex(0x6E9A4E), Hex(0x93BA62))).ToImage()},
        {"interior/grain.jpg", Grain()},
    };
    for (const auto& [path, image] : textures)
        bundle.AddImage(path, image);
}

}  // namespace plinth::content::modelhouse
