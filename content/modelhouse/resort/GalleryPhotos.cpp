/*
 * Paints an icon and a numbered set of photos for each of the twelve areas and returns them as
 * encoded bytes by file name. GalleryFiles paints the harbour once by day and once at dusk, and
 * Photo crops one of the two, tints it, adds the area's Foreground and signs it. An area is an
 * index from 0 to 11 that is shared by the name, icon and tone tables and the photo counts, so
 * their order must agree. Variation comes from Scatter, keyed by area and photo number.
 */
#include "content/kit/Noise.h"
#include "content/modelhouse/gallery/Lettering.h"
#include "content/modelhouse/gallery/Pictures.h"
#include "content/modelhouse/resort/Resort.h"

namespace plinth::content::modelhouse {
namespace {

using Face = Lettering::Face;

constexpr const char* Areas[12] = {"Tower", "Terrace",     "SkyLounge",  "InfinityPool", "Golf",     "Fitness",
                                   "Shop",  "Condominium", "DivingPool", "WaterPark",    "Glamping", "RuinsPark"};
// Drawn as text in Face::Icons, so these are names of that face's symbols and not free text.
constexpr const char* Icons[12] = {"apartment",  "villa", "local_bar",    "pool",    "golf_course", "fitness_center",
                                   "storefront", "hotel", "scuba_diving", "hot_tub", "cabin",       "account_balance"};
/// Each area's own tone, which its photos and icon lean towards.
constexpr Color Tones[12] = {Color::Hex(0x3E7CC9), Color::Hex(0x5E9E6E), Color::Hex(0x8A6BC9), Color::Hex(0x2AA6C9),
                             Color::Hex(0x6FAE3F), Color::Hex(0xE0803A), Color::Hex(0xD65C6B), Color::Hex(0xB58A4C),
                             Color::Hex(0x2E5FA8), Color::Hex(0x3CB3A4), Color::Hex(0x8F7A4C), Color::Hex(0x9C8A70)};
constexpr IVec2 PhotoPixels{1280, 800};

/// What stands before the harbour in the photos of the areas that are a place of their own: the pools, the golf
/// green and the glamping field. The others are the towers and the harbour themselves.
void Foreground(Painter& photo, int area, int number, bool evening) {
    // Indexes into Areas; reordering that table means changing these too. An area that matches no
    // branch below gets no foreground.
    constexpr int InfinityPool = 3, Golf = 4, DivingPool = 8, WaterPark = 9, Glamping = 10;
    constexpr float Top = 0.42f;
    // Moves the whole group sideways from photo to photo. A scatter of 0.25 gives -0.03, so a pool
    // runs from 0.07 to 0.87 instead of 0.1 to 0.9.
    const float shift = 0.12f * (Scatter(79, area, number) - 0.5f);
    // Takes the daylight colour first and the dusk colour second.
    const auto shade = [&](std::uint32_t day, std::uint32_t dusk) { return Color::Hex(evening ? dusk : day); };
    const Color lawn = shade(0x86BD5E, 0x4D7347), lawnFar = shade(0xA9CF78, 0x5E8055);

    if (area == InfinityPool || area == DivingPool || area == WaterPark) {
        photo.Rectangle({{0, 0}, {1, Top}},
                        LinearGradient({0, Top}, shade(0xEFE6D6, 0x9A9088), {0, 0}, shade(0xD9CBB3, 0x7A7068)));
        const Rect pool{{0.1f + shift, 0.05f}, {0.9f + shift, Top - 0.06f}};
        photo.Rectangle(
            pool,
            LinearGradient({0, pool.max.y}, shade(0x8EE0EC, 0x3F7F95), {0, pool.min.y}, shade(0x1E9CC4, 0x1B4F72)),
            0.025f);
        // Four lines divide the pool's height into fifths, at y 0.112, 0.174, 0.236 and 0.298. The
        // area test in the condition leaves the water park without lanes.
        for (int lane = 1; area != WaterPark && lane < 5; ++lane) {
            const float y = Lerp(pool.min.y, pool.max.y, float(lane) / 5);
            photo.Rectangle({{pool.min.x + 0.03f, y - 0.002f}, {pool.max.x - 0.03f, y + 0.002f}},
                            Color::Hex(0xFFFFFF).WithAlpha(0.45f));
        }
        if (area == DivingPool) {
            // The diving tower rises from the pool's far edge to 0.8, level with the top board.
            // The boards reach 0.09 to its left, over the water.
            const float x = pool.max.x - 0.1f;
            photo.Rectangle({{x, pool.max.y}, {x + 0.025f, 0.8f}}, shade(0xF4F2EE, 0xA7A3A8));
            for (const float y : {0.55f, 0.68f, 0.8f})
                photo.Rectangle({{x - 0.09f, y - 0.012f}, {x + 0.025f, y}}, shade(0xE4DCCF, 0x9A948E), 0.004f);
        }
        // The garden spa's pool lies among planting.
        if (area == WaterPark)
            for (int i = 0; i < 9; ++i)
                photo.Circle({0.04f + 0.115f * float(i) + 0.02f * Scatter(80, area, i), Top - 0.02f},
                             0.03f + 0.012f * Scatter(81, area, i), Lerp(lawn, lawnFar, Scatter(82, area, i)));
        // Five lamps at the middles of equal fifths of the near edge, following the pool's shift.
        if (evening)
            for (int i = 0; i < 5; ++i)
                photo.Circle({Lerp(pool.min.x, pool.max.x, (float(i) + 0.5f) / 5), pool.min.y + 0.02f}, 0.012f,
                             Color::Hex(0xFFE3A8).WithAlpha(0.8f));
    } else if (area == Golf) {
        photo.Rectangle({{0, 0}, {1, Top}}, LinearGradient({0, Top}, lawnFar, {0, 0}, lawn));
        // The green, flagstick and bunkers are placed from the hole, so they shift together. The
        // stick ends at y 0.4, just under the top of the lawn.
        const Vec2 hole{0.56f + shift, 0.2f};
        photo.Ellipse(hole, {0.24f, 0.075f}, shade(0xB8DC84, 0x6E9160));
        photo.Ellipse({hole.x - 0.34f, 0.3f}, {0.08f, 0.024f}, shade(0xEADDB6, 0xA39A80));
        photo.Ellipse({hole.x + 0.3f, 0.3f}, {0.06f, 0.02f}, shade(0xEADDB6, 0xA39A80));
        photo.Ellipse(hole, {0.008f, 0.004f}, Color::Hex(0x2E3A2A));
        photo.Rectangle({{hole.x - 0.002f, hole.y}, {hole.x + 0.002f, hole.y + 0.2f}}, Color::Hex(0xFFFFFF));
        photo.Polygon(
            {{hole.x + 0.002f, hole.y + 0.2f}, {hole.x + 0.06f, hole.y + 0.175f}, {hole.x + 0.002f, hole.y + 0.15f}},
            shade(0xE04A3A, 0xA83A30));
    } else if (area == Glamping) {
        photo.Rectangle({{0, 0}, {1, Top}}, LinearGradient({0, Top}, lawnFar, {0, 0}, lawn));
        for (int i = 0; i < 4; ++i) {
            // Every other tent stands 0.05 higher, as if further back. The peaks reach 0.34 and
            // 0.39, within the lawn's 0.42.
            const float x = 0.14f + 0.24f * float(i) + shift, y = 0.16f + 0.05f * float(i % 2), half = 0.075f;
            photo.Polygon({{x - half, y}, {x, y + 0.18f}, {x + half, y}}, shade(0xF7F2E6, 0xE8C98E));
            photo.Polygon({{x - 0.025f, y}, {x, y + 0.08f}, {x + 0.025f, y}},
                          evening ? Color::Hex(0xFFD68A) : Color::Hex(0x8A7A62));
        }
    }
}

/// A brochure view of the resort for one area: the harbour at a time of day of its own, the area's tone over it and
/// its sign in a corner, so that the photos of one area read as a set and tell their order.
Image Photo(const Lettering& lettering, const Painter& day, const Painter& dusk, int area, int number, int count) {
    // The number counts from zero here, so the evening photos are files 4, 8, 12 and so on.
    const bool evening = number % 4 == 3;
    const Image scene = (evening ? dusk : day).ToImage();
    // At a scatter of 1, pan and zoom add up to 0.3 + 0.7 = 1, which just reaches the scene's last
    // column. Raising either range means lowering the other, or the crop would read past the edge.
    const float pan = Scatter(77, area, number) * 0.3f, zoom = 0.55f + 0.15f * Scatter(78, area, number);
    const Color tone = Tones[area];
    Painter photo(PhotoPixels, Color::Hex(0x000000));
    photo.Filter([&](Vec2 at, Color) {
        const int x = int((pan + at.x * zoom) * float(scene.Size().x - 1));
        // 0.625 is 800 / 1280, the photo's height over its width, so a crop of a square scene is
        // not stretched. The crop starts a tenth of the way up.
        const int y = int((0.1f + at.y * zoom * 0.625f) * float(scene.Size().y - 1));
        const Color pixel = scene.Pixel(x, y);
        // The tone's share falls from 0.28 at the bottom to 0.18 at the top, leaving the sky
        // closest to its own colour.
        return Lerp(pixel, tone, 0.18f + 0.1f * (1 - at.y)).WithAlpha(1);
    });
    // Comes after the tint, so the foreground keeps its own colours, and before the sign, which
    // must stay on top.
    Foreground(photo, area, number, evening);
    photo.Rectangle({{0, 0}, {1, 0.16f}}, LinearGradient({0, 0}, Color::Hex(0x000000).WithAlpha(0.55f), {0, 0.16f},
                                                         Color::Hex(0x000000).WithAlpha(0)));
    // The horizontal radius is scaled by height over width to make a true circle: 36 pixels both
    // ways, centred at about (77, 68), where the icon is drawn.
    photo.Ellipse({0.06f, 0.085f}, {0.045f * float(PhotoPixels.y) / float(PhotoPixels.x), 0.045f}, tone);
    lettering.DrawCentred(photo, PhotoPixels, Icons[area], {77, 68}, 64, Color::Hex(0xFFFFFF), Face::Icons);
    lettering.Draw(photo, PhotoPixels, fmt::format("{} / {}", number + 1, count), {150, 48}, 44, Color::Hex(0xFFFFFF),
                   Face::Bold);
    return photo.ToImage();
}

Image Icon(const Lettering& lettering, int area) {
    constexpr IVec2 Pixels{256, 256};
    const Color tone = Tones[area];
    Painter icon(Pixels, LinearGradient({0, 0}, tone * 0.8f, {1, 1}, Lerp(tone, Color::Hex(0xFFFFFF), 0.35f)));
    // A pale disc behind the symbol; its centre is at about (128, 143) in pixels, so move it and
    // the symbol together.
    icon.Circle({0.5f, 0.56f}, 0.3f, Color::Hex(0xFFFFFF).WithAlpha(0.22f));
    lettering.DrawCentred(icon, Pixels, Icons[area], {128, 142}, 120, Color::Hex(0xFFFFFF), Face::Icons);
    return icon.ToImage();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> GalleryFiles() {
    const Lettering lettering;
    // Both scenes are painted once and shared by all photos, which read them through const
    // references.
    const Painter day = Harbour(1024, false), dusk = Harbour(1024, true);
    std::vector<std::pair<std::string, std::string>> files;
    for (int area = 0; area < 12; ++area) {
        files.emplace_back(fmt::format("buttons/{}_GalleryIcon.png", Areas[area]), Icon(lettering, area).EncodePng());
        // Runs from 1 because file names do, and MissingPhoto is compared in that numbering. Photo
        // gets the number less one and adds it back for the sign. The skipped photo still counts
        // in the total, so the signs match the file names and leave a gap.
        for (int number = 1; number <= GalleryPhotoCounts[area]; ++number)
            if (std::pair(area, number) != MissingPhoto)
                files.emplace_back(
                    fmt::format("{}_Gallery{}.jpg", Areas[area], number),
                    Photo(lettering, day, dusk, area, number - 1, GalleryPhotoCounts[area]).EncodeJpeg(82));
    }
    return files;
}

}  // namespace plinth::content::modelhouse
