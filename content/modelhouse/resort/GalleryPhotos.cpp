#include "content/kit/Noise.h"
#include "content/modelhouse/gallery/Lettering.h"
#include "content/modelhouse/gallery/Pictures.h"
#include "content/modelhouse/resort/Resort.h"

namespace plinth::content::modelhouse {
namespace {

using Face = Lettering::Face;

constexpr const char* Areas[12] = {"Tower", "Terrace",     "SkyLounge",  "InfinityPool", "Golf",     "Fitness",
                                   "Shop",  "Condominium", "DivingPool", "WaterPark",    "Glamping", "RuinsPark"};
constexpr const char* Icons[12] = {"apartment",  "villa", "local_bar",    "pool",    "golf_course", "fitness_center",
                                   "storefront", "hotel", "scuba_diving", "hot_tub", "cabin",       "account_balance"};
/// Each area's own tone, which its photos and icon lean towards.
constexpr Color Tones[12] = {Color::Hex(0x3E7CC9), Color::Hex(0x5E9E6E), Color::Hex(0x8A6BC9), Color::Hex(0x2AA6C9),
                             Color::Hex(0x6FAE3F), Color::Hex(0xE0803A), Color::Hex(0xD65C6B), Color::Hex(0xB58A4C),
                             Color::Hex(0x2E5FA8), Color::Hex(0x3CB3A4), Color::Hex(0x8F7A4C), Color::Hex(0x9C8A70)};
constexpr IVec2 PhotoPixels{1280, 800};

/// A brochure view of the resort for one area: the harbour at a time of day of its own, the area's tone over it and
/// its sign in a corner, so that the photos of one area read as a set and tell their order.
Image Photo(const Lettering& lettering, const Painter& day, const Painter& dusk, int area, int number, int count) {
    const bool evening = number % 4 == 3;
    const Image scene = (evening ? dusk : day).ToImage();
    const float pan = Scatter(77, area, number) * 0.3f, zoom = 0.55f + 0.15f * Scatter(78, area, number);
    const Color tone = Tones[area];
    Painter photo(PhotoPixels, Color::Hex(0x000000));
    photo.Filter([&](Vec2 at, Color) {
        const int x = int((pan + at.x * zoom) * float(scene.Size().x - 1));
        const int y = int((0.1f + at.y * zoom * 0.625f) * float(scene.Size().y - 1));
        const Color pixel = scene.Pixel(x, y);
        return Lerp(pixel, tone, 0.18f + 0.1f * (1 - at.y)).WithAlpha(1);
    });
    photo.Rectangle({{0, 0}, {1, 0.16f}}, LinearGradient({0, 0}, Color::Hex(0x000000).WithAlpha(0.55f), {0, 0.16f},
                                                         Color::Hex(0x000000).WithAlpha(0)));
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
    icon.Circle({0.5f, 0.56f}, 0.3f, Color::Hex(0xFFFFFF).WithAlpha(0.22f));
    lettering.DrawCentred(icon, Pixels, Icons[area], {128, 142}, 120, Color::Hex(0xFFFFFF), Face::Icons);
    return icon.ToImage();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> GalleryFiles() {
    const Lettering lettering;
    const Painter day = Harbour(1024, false), dusk = Harbour(1024, true);
    std::vector<std::pair<std::string, std::string>> files;
    for (int area = 0; area < 12; ++area) {
        files.emplace_back(fmt::format("buttons/{}_GalleryIcon.png", Areas[area]), Icon(lettering, area).EncodePng());
        for (int number = 1; number <= GalleryPhotoCounts[area]; ++number)
            if (std::pair(area, number) != MissingPhoto)
                files.emplace_back(
                    fmt::format("{}_Gallery{}.jpg", Areas[area], number),
                    Photo(lettering, day, dusk, area, number - 1, GalleryPhotoCounts[area]).EncodeJpeg(82));
    }
    return files;
}

}  // namespace plinth::content::modelhouse
