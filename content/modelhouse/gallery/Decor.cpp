/*
 * Makes the gallery's signs, its pair of hall banners and some small plants, and writes them as
 * one group. Sign and Banner each paint a card, turn it into a picture and return its node.
 * AddDecor defines the stand and plant models first, since they are then placed by name.
 */
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"
#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Pictures.h"
#include "content/modelhouse/gallery/Stager.h"

namespace plinth::content::modelhouse {
namespace {

using Face = Lettering::Face;

constexpr Color Accent = Color::Hex(0x2F6FDE), Ink = Color::Hex(0x1E2430), Muted = Color::Hex(0x6B7280);
constexpr IVec2 SignPixels{512, 768};
constexpr Vec2 SignSize{0.6f, 0.9f};
constexpr float SignHeight = 1.05f;

/// A card on a stand that names a part of the gallery, with an icon of what is there.
Json Sign(Stager& stager, const Lettering& lettering, const std::string& name, const char* icon, const char* title,
          const char* english, Vec3 position, float yaw) {
    Painter card({SignPixels.x, SignPixels.y}, Color::Hex(0xFFFFFF));
    card.Rectangle({{0, 0}, {1, 0.025f}}, Accent);
    card.Circle({0.5f, 0.68f}, 0.16f, Accent.WithAlpha(0.1f));
    // Pixel positions count from the bottom, like the 0 to 1 ones above: 520 of 768 is 0.68, the
    // centre of the circle behind the icon.
    lettering.DrawCentred(card, SignPixels, icon, {256, 520}, 150, Accent, Face::Icons);
    lettering.DrawCentred(card, SignPixels, title, {256, 300}, 72, Ink, Face::Bold);
    lettering.DrawCentred(card, SignPixels, english, {256, 210}, 36, Muted);
    lettering.DrawCentred(card, SignPixels, "arrow_forward", {256, 100}, 64, Accent, Face::Icons);

    Json sign = stager.Place("SignStand", position, yaw);
    // The stand is modelled in centimetres, so its child is placed in centimetres too and scaled
    // by 100, which brings the picture's 0.6 by 0.9 metres to 60 by 90. The 2.2 keeps it in front
    // of the board, which is 3 deep.
    Json face =
        At(Picture(stager.bundle, "Sign" + name, card.ToImage(), SignSize, false), {0, SignHeight * 100, 2.2f}, 0);
    face["scale"] = 100;
    sign["name"] = "Sign" + name;
    sign["children"] = Json::array({face});
    return sign;
}

/// A tall banner hung from the ceiling: the harbour above the complex's name.
Json Banner(Stager& stager, const Lettering& lettering, Vec3 position, float yaw) {
    constexpr IVec2 Pixels{512, 1536};
    const Image harbour = Harbour(1024, false).ToImage();
    Painter banner({Pixels.x, Pixels.y}, Color::Hex(0xFFFFFF));
    banner.Filter([&](Vec2 at, Color color) {
        if (at.y < 0.42f)
            return color;
        // Takes the middle half of the harbour's width. Rows run from 250 at the picture's lower
        // edge to 250 + 767 = 1017 at its top, which stays inside the 1024 pixels.
        return harbour.Pixel(int((0.25f + at.x * 0.5f) * 1023), int((at.y - 0.42f) / 0.58f * 0.75f * 1023 + 250));
    });
    lettering.DrawCentred(banner, Pixels, "코르반타", {256, 470}, 96, Ink, Face::Bold);
    lettering.DrawCentred(banner, Pixels, "하버뷰", {256, 350}, 96, Ink, Face::Bold);
    lettering.DrawCentred(banner, Pixels, "바다를 품은 새로운 일상", {256, 200}, 36, Muted);
    banner.Rectangle({{0.3f, 0.06f}, {0.7f, 0.064f}}, Accent);
    return At(Picture(stager.bundle, "HallBanner", banner.ToImage(), {1, 3}, false), position, yaw);
}

}  // namespace

void AddDecor(BundleWriter& bundle) {
    const Lettering lettering;
    Stager stager(bundle);
    Model stand(interior::Painted, interior::Post(22, 2.5f, {}, interior::Charcoal) +
                                       interior::Post(1.6f, SignHeight * 100 - 40, {}, interior::Charcoal));
    // The board spans heights 58 to 152, 2 more than the card at either end, and the 65 high post
    // runs up into it.
    stand.Add(interior::Painted, interior::Block({64, 94, 3}, {0, SignHeight * 100 - 47, 0}, interior::Charcoal));
    stager.Define("SignStand", stand, true, false);
    stager.Define("SmallPlant", interior::Plant(), true, false);

    Json banner = Banner(stager, lettering, {-3.5f, 2.9f, -5.9f}, 180);
    // The copy shares the picture already made for the first banner, so only its x has to change.
    Json mirrored = banner;
    mirrored["position"][0] = 3.5f;
    // The tour looks north from above, so the cards turn towards it rather than across the gallery.
    Json decor = Json::array({
        Sign(stager, lettering, "SampleHouse", "home", "견본세대", "SAMPLE HOUSE · 84A", {-7.3f, 0, -10.4f}, 150),
        Sign(stager, lettering, "Terrace", "deck", "테라스", "TERRACE", {-7.3f, 0, 7.7f}, 150),
        Sign(stager, lettering, "Lounge", "weekend", "라운지", "LOUNGE", {7.3f, 0, 3.8f}, -150),
        Sign(stager, lettering, "Exhibition", "apartment", "평면 안내", "FLOOR PLANS", {7.3f, 0, -5.4f}, -150),
        banner,
        mirrored,
        stager.Place("SmallPlant", {-7.5f, 0, -6.6f}),
        stager.Place("SmallPlant", {7.5f, 0, -6.6f}),
        stager.Place("SmallPlant", {-2.6f, 0, -14.5f}),
        stager.Place("SmallPlant", {2.6f, 0, -14.5f}),
    });
    bundle.AddJson("gallery/decor/Decor.json", Group("CorvantaMeta", std::move(decor)));
}

}  // namespace plinth::content::modelhouse
