/*
 * Paints a harbour view and, over it, the screens' banners. The view is built from back to front,
 * since each shape covers what was painted before it, and its coordinates are shares of the
 * picture, which is why it stretches to any size. The banners take the square view, lay a card on
 * it and have Lettering write on top. Lettering works in pixels, so the banner code converts only
 * what it hands to the painter itself.
 */
#include "content/modelhouse/gallery/Pictures.h"

namespace plinth::content::modelhouse {
namespace {

constexpr int BannerSide = 1024;
constexpr Color Accent = Color::Hex(0x2F6FDE), Ink = Color::Hex(0x1E2430), Muted = Color::Hex(0x6B7280);

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

/// A slim tower from `foot` up, `size` wide and high, its face in rows of windows.
void Tower(Painter& painter, Vec2 foot, Vec2 size, Color face, Color window, Color lit, bool dusk, std::uint32_t seed) {
    constexpr float Row = 0.018f, Column = 0.012f;
    const Rect body{{foot.x - size.x / 2, foot.y}, {foot.x + size.x / 2, foot.y + size.y}};
    painter.Rectangle(body, LinearGradient({body.min.x, 0}, face, {body.max.x, 0}, Lerp(face, Hex(0xC9CED6), 0.35f)));
    // Leaves one row free at the foot and about one at the top. A tower 0.3 high on a foot at 0.3
    // has rows from 0.318 to below 0.582, which makes 15.
    for (float y = body.min.y + Row; y < body.max.y - Row; y += Row)
        for (float x = body.min.x + Column * 0.6f; x < body.max.x - Column * 0.6f; x += Column) {
            // Thousandths turn the window's place into whole numbers for Scatter, so the seed and
            // the place decide which windows are lit. By day none are.
            const bool on = dusk && Scatter(seed, int(x * 1000), int(y * 1000)) < 0.55f;
            painter.Rectangle({{x, y + Row * 0.25f}, {x + Column * 0.62f, y + Row * 0.8f}}, on ? lit : window);
        }
    painter.Rectangle({{body.min.x - 0.004f, body.max.y}, {body.max.x + 0.004f, body.max.y + 0.008f}}, face);
}

}  // namespace

Painter Harbour(int side, bool dusk) {
    return Harbour(IVec2(side), dusk);
}

Painter Harbour(IVec2 size, bool dusk) {
    const Color skyTop = dusk ? Hex(0x35426E) : Hex(0x7FB3E8), skyLow = dusk ? Hex(0xF2A46E) : Hex(0xF7E6CF);
    const Color water = dusk ? Hex(0x2C3A5A) : Hex(0x5E9CC9), face = dusk ? Hex(0xB7B2B8) : Hex(0xF4F2EE);
    const Color window = dusk ? Hex(0x5A6178) : Hex(0x9DB8CF), lit = Hex(0xFFD68A);

    Painter painter(size, LinearGradient({0, 1}, skyTop, {0, 0.3f}, skyLow));
    painter.Circle({0.78f, 0.58f}, 0.05f, dusk ? Hex(0xFFC98F) : Hex(0xFFF6DC));
    painter.Circle({0.78f, 0.58f}, 0.11f, (dusk ? Hex(0xFFC98F) : Hex(0xFFFFFF)).WithAlpha(0.25f));
    // Far hills, then the towers, then the promenade and the water that mirrors them.
    painter.Polygon({{0, 0.3f}, {0.18f, 0.42f}, {0.36f, 0.37f}, {0.55f, 0.45f}, {0.8f, 0.36f}, {1, 0.41f}, {1, 0.3f}},
                    dusk ? Hex(0x5B5D7E) : Hex(0xA9C3CF));
    const std::tuple<float, float, float> towers[] = {
        {0.12f, 0.08f, 0.3f}, {0.24f, 0.09f, 0.42f}, {0.37f, 0.1f, 0.36f},  {0.5f, 0.11f, 0.5f},
        {0.63f, 0.09f, 0.4f}, {0.75f, 0.08f, 0.33f}, {0.88f, 0.09f, 0.27f},
    };
    // Counts up from tower to tower, so that each gets its own pattern of lit windows.
    std::uint32_t seed = 7;
    for (const auto& [x, width, height] : towers)
        Tower(painter, {x, 0.3f}, {width, height}, face, window, lit, dusk, seed++);
    const Color leaf = dusk ? Hex(0x3E5A4A) : Hex(0x6FA35A), leafLight = dusk ? Hex(0x4D6B57) : Hex(0x8DBE6C);
    for (int i = 0; i < 26; ++i) {
        const float x = (float(i) + 0.5f) / 26 + 0.012f * (Scatter(5, i) - 0.5f),
                    radius = 0.016f + 0.01f * Scatter(6, i);
        // The centre is 0.8 of a radius above the ground line, so the bush dips below it by 0.2 of
        // a radius, at most about 0.005. The promenade, painted next, hides that part.
        painter.Circle({x, 0.3f + radius * 0.8f}, radius, Lerp(leaf, leafLight, Scatter(8, i)));
    }
    painter.Rectangle({{0, 0.27f}, {1, 0.3f}}, dusk ? Hex(0x6B6C80) : Hex(0xE4DCCF));
    painter.Rectangle({{0, 0}, {1, 0.27f}}, LinearGradient({0, 0.27f}, Lerp(water, skyLow, 0.35f), {0, 0}, water));
    for (int i = 0; i < 14; ++i) {
        // The 14 glints climb from 0.02 to 0.254, which keeps them under the promenade's lower
        // edge at 0.27.
        const float y = 0.02f + 0.018f * float(i), x = Scatter(3, i);
        painter.Rectangle({{x - 0.08f, y}, {x + 0.08f, y + 0.003f}}, Hex(0xFFFFFF).WithAlpha(dusk ? 0.12f : 0.3f),
                          0.0015f);
    }
    return painter;
}

std::vector<std::pair<std::string, Image>> EventImages(const Lettering& lettering) {
    using Face = Lettering::Face;
    constexpr IVec2 Size{BannerSide, BannerSide};
    // Turns pixels of the banner into the painter's shares, such as 56 into 56 / 1024. Text
    // positions and sizes go to Lettering without it.
    const auto px = [](float pixels) { return pixels / float(BannerSide); };

    // A white card over the picture, with a tag, a title and a line beneath.
    const auto banner = [&](bool dusk, const char* tag, const char* title, const char* line) {
        Painter painter = Harbour(BannerSide, dusk);
        const Rect card{{px(56), px(56)}, {px(968), px(400)}};
        // The card's soft shadow, painted first so that only its rim shows: 6 pixels out on every
        // side and 8 more below, which puts its lower edge at 42 where the card's is at 56.
        painter.Rectangle({card.min - px(6) + Vec2(0, -px(8)), card.max + px(6)}, Hex(0x000000).WithAlpha(0.08f),
                          px(44));
        painter.Rectangle(card, Hex(0xFFFFFF), px(36));
        // The tag's pill grows with its text, with 24 pixels to spare at each end. Text 100 pixels
        // wide gives a pill of 148, centred on 112 + 74 = 186. Its corner radius of 26 is half its
        // height of 52, so the ends are round.
        const float tagWidth = lettering.Width(tag, 30, Face::Bold) + 48;
        painter.Rectangle({{px(112), px(300)}, {px(112 + tagWidth), px(352)}}, Accent, px(26));
        lettering.DrawCentred(painter, Size, tag, {112 + tagWidth / 2, 326}, 30, Hex(0xFFFFFF), Face::Bold);
        lettering.Draw(painter, Size, title, {112, 196}, 66, Ink, Face::Bold);
        lettering.Draw(painter, Size, line, {114, 120}, 34, Muted);
        lettering.DrawCentred(painter, Size, "CORVANTA HARBOUR VIEW", {512, 940}, 30, Hex(0xFFFFFF).WithAlpha(0.92f),
                              Face::Bold);
        return painter.ToImage();
    };
    return {
        {"event_exit.png",
         banner(true, "코르반타 하버뷰", "방문해 주셔서 감사합니다", "다음에는 견본주택에서 직접 만나요")},
        {"event_inquire.png",
         banner(false, "분양 알림", "분양 정보를 받아보세요", "청약 일정과 혜택을 가장 먼저 알려 드립니다")},
    };
}

}  // namespace plinth::content::modelhouse
