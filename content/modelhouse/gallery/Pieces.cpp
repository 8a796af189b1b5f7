/*
 * Builds each piece from simple solids measured in centimetres, with y up from the floor, or down
 * from the ceiling for the lamp. Solids that share a material are joined into one shape, and a
 * Model pairs such shapes with their materials; the colours belong to the shapes. Parts meet
 * because their heights are worked out from one another, so a changed height has to be carried
 * through to the parts above it. Plants share one canopy builder, varied by seed.
 */
#include "content/modelhouse/gallery/Pieces.h"

#include "content/interior/Parts.h"
#include "content/kit/Noise.h"

namespace plinth::content::modelhouse::pieces {
namespace {

using namespace interior;

constexpr Color Linen = Color::Hex(0xEDE6DA), Brass = Color::Hex(0xC9A86A), Earth = Color::Hex(0x5B4636);
constexpr Color Leaf = Color::Hex(0x4E8A4B), YoungLeaf = Color::Hex(0x86B86A), Bark = Color::Hex(0x7A6248);
constexpr Color Concrete = Color::Hex(0xBDB6AC);

/// A loose ball of leaves: lumps whose surface the noise pushes in and out.
Shape Canopy(Vec3 radii, std::uint32_t seed, int sides = 20) {
    const Noise lumps{.seed = seed, .cells = {3, 3}, .octaves = 2};
    // Dividing by the radii brings the surface to -1..1, so the noise is read between 0.25 and
    // 0.75. Noise from 0 to 1 scales each point by 0.8 to 1.2.
    return Ellipsoid(radii, sides)
        .Deformed([&](Vec3 point) { return point * (0.8f + 0.4f * lumps(point / radii / 4.f + 0.5f)); }, 180)
        .Tinted([seed](Vec3 point, Vec3 normal) {
            // Leaves that face up are brighter and younger in colour than those that face down:
            // the light is about 1 above and 0.5 below. Scatter adds up to 0.1 in patches of about
            // 9 cm.
            const float light = 0.75f + 0.25f * normal.y + 0.1f * Scatter(seed, int(point.x / 9), int(point.y / 9));
            const Color color = Lerp(Leaf, YoungLeaf, Clamp01(0.4f + 0.5f * normal.y));
            return Color{color.r * light, color.g * light, color.b * light, 1};
        });
}

}  // namespace

Model Armchair(Color fabric) {
    constexpr Vec3 Size{80, 78, 82};
    Shape body = Soft({Size.x - 4, 22, Size.z - 8}, 6, {0, 16, 0}, fabric);
    body += Soft({Size.x - 4, 44, 16}, 7, {0, 30, 8 - Size.z / 2}, fabric).Rotated(-6, 0, 0);
    // The arm is centred at x 31 and 14 wide, so its outer side is at 38, flush with the seat's
    // side at 76 / 2.
    body += Soft({14, 30, Size.z - 12}, 6, {(Size.x - 14) / 2 - 2, 28, 0}, fabric).MirroredInX();
    body += Soft({Size.x - 32, 12, Size.z - 24}, 5, {0, 37, 6}, Lerp(fabric, colors::White, 0.12f));
    return {Painted, body + Legs({Size.x / 2 - 10, Size.z / 2 - 10}, 16, Walnut)};
}

Model Lounger() {
    Model lounger(Wooden, Block({66, 5, 190}, {0, 28, 0}, Oak) + Legs({28, 85}, 28, Oak));
    Shape cushion = Soft({60, 8, 125}, 3, {0, 33, 28}, Linen);
    // The back is tilted about the origin and then moved to the end of the seat. Tilting it after
    // the move would swing it about a line on the floor.
    cushion += Soft({60, 8, 65}, 3, {}, Linen).Rotated(-38, 0, 0).Moved({0, 35, -40});
    return lounger.Add(Painted, cushion);
}

Model SideTable() {
    // The top begins at 46, where the stem added below ends. The two numbers belong together.
    Model table(Wooden, Post(24, 3, {0, 46, 0}, Oak));
    return table.Add(Painted, Post(2, 46, {}, Charcoal) + Post(16, 2, {}, Charcoal));
}

Model RoundTable(float radius) {
    Model table(Wooden, Post(radius, 3.5f, {0, 72, 0}, Oak));
    return table.Add(Painted, Post(3, 72, {}, Charcoal) + Shaded(Cone(28, 6, 4, 24), Charcoal));
}

Model ReceptionDesk(float length) {
    constexpr float Height = 108, Depth = 70, Top = 4;
    Model desk("gallery/materials/Marble.json", Block({length + 6, Top, Depth + 6}, {0, Height, 0}, colors::White) +
                                                    Block({length - 40, Top, 46}, {0, 74, -14}, colors::White));
    // Slats of oak across the front, on a plinth set back in shadow.
    Shape front = Block({length, 8, Depth - 10}, {}, Charcoal);
    const float slat = 7;
    // Whole slats only: a desk 300 long gets 42, with centres from -146.5 to 140.5, and what is
    // left over stays bare at the +x end.
    const int slats = int(length / slat);
    front +=
        Block({slat - 1.6f, Height - 8, 4}, {(slat - length) / 2, 8, Depth / 2 - 2}, Oak).Repeated(slats, {slat, 0, 0});
    // The body's front is at z 29 and the backs of the slats at 31, so the two never share a
    // plane, and cream shows through the 1.6 cm gaps.
    front += Block({length, Height - 8, Depth - 8}, {0, 8, -2}, Cream);
    return desk.Add(Wooden, front);
}

Model Planter(float length) {
    Model planter(Painted, Block({length, 55, 60}, {}, Concrete) + Block({length - 8, 2, 52}, {0, 53, 0}, Earth));
    // At least two bushes, however short the box. One of 180 gets 4, at x -56.25, -18.75, 18.75
    // and 56.25.
    const int bushes = std::max(2, int(length / 45));
    Shape shrubs;
    for (int i = 0; i < bushes; ++i) {
        const float x = (float(i) + 0.5f) / float(bushes) * (length - 30) - (length - 30) / 2;
        const float size = 24 + 10 * Scatter(41, i);
        // The centre is half of `size` above 58 and the canopy reaches 0.8 of `size` below it, so
        // every bush starts beneath the earth's surface at 55.
        shrubs += Canopy({size, size * 0.8f, size}, 50 + i).Moved({x, 58 + size * 0.5f, 4 * (Scatter(42, i) - 0.5f)});
    }
    return planter.Add(Painted, shrubs);
}

Model PottedTree(float height, std::uint32_t seed) {
    const float pot = height * 0.14f;
    Shape tree =
        Shaded(Lathe({{0, 0}, {pot * 0.8f, 0}, {pot, pot * 1.3f}, {pot * 0.92f, pot * 1.3f}, {0, pot * 1.2f}}, 24),
               Color::Hex(0xE8E2D8));
    // The trunk starts at `pot`, below the inner surface that closes the pot at 1.2 times `pot`,
    // so its end is hidden.
    tree += Tube({{0, pot, 0}, {3, height * 0.4f, 2}, {-2, height * 0.62f, 0}}, height * 0.018f, 8, height * 0.01f)
                .Tinted(Bark);
    const float crown = height * 0.2f;
    // The crown's top is at 0.92 of `height`, or up to 0.96 with its lumps. The canopies use
    // `seed` and the two after it, so trees whose seeds differ by less than three repeat a
    // canopy's pattern.
    tree += Canopy({crown * 1.3f, crown, crown * 1.3f}, seed).Moved({0, height * 0.72f, 0});
    tree += Canopy({crown, crown * 0.8f, crown}, seed + 1).Moved({crown * 0.6f, height * 0.58f, crown * 0.3f});
    tree += Canopy({crown * 0.9f, crown * 0.75f, crown * 0.9f}, seed + 2)
                .Moved({-crown * 0.6f, height * 0.62f, -crown * 0.4f});
    return {Painted, tree};
}

Shape GardenTree(float height, std::uint32_t seed) {
    // Fewer sides than the potted tree's canopies, which keeps each tree's mesh smaller.
    constexpr int Sides = 14;
    const float crown = height * (0.22f + 0.06f * Scatter(seed, 1));
    Shape tree = Tube({{0, 0, 0}, {4, height * 0.45f, 3}, {-3, height * 0.7f, 0}}, height * 0.022f, 6, height * 0.012f)
                     .Tinted(Bark);
    tree += Canopy({crown * 1.2f, crown, crown * 1.2f}, seed, Sides).Moved({0, height * 0.72f, 0});
    tree +=
        Canopy({crown * 0.9f, crown * 0.8f, crown * 0.9f}, seed + 1, Sides).Moved({crown * 0.7f, height * 0.55f, 0});
    return tree + Canopy({crown * 0.8f, crown * 0.7f, crown * 0.8f}, seed + 2, Sides)
                      .Moved({-crown * 0.6f, height * 0.58f, crown * 0.4f});
}

Model Parasol() {
    Model parasol(Painted, Post(2, 235, {}, Color::Hex(0xD9D4CC)) + Post(26, 6, {}, Concrete));
    // The lower cone is the hanging rim. It reaches from 197 to 207 and overlaps the canopy's edge
    // at 205, so no gap opens between them.
    return parasol.Add(Painted, Shaded(Cone(150, 4, 40, 8).Moved({0, 205, 0}), Linen) +
                                    Shaded(Cone(150, 148, 10, 8).Moved({0, 197, 0}), Linen));
}

Model Pendant(float drop) {
    Model pendant(Painted, Post(0.4f, drop, {0, -drop, 0}, Charcoal) + Shaded(Cone(4, 4, 2, 12), Brass));
    // The shade is 18 high and hangs from the end of the cord, so with a `drop` of 60 its lowest
    // point is 78 below the ceiling.
    pendant.Add(Painted, Shaded(Lathe({{1, 0}, {16, 3}, {18, 14}, {3, 18}}, 24).Moved({0, -drop - 18, 0}), Brass));
    return pendant.Add(Glowing, Ellipsoid({10, 4, 10}, 12).Moved({0, -drop - 15, 0}).Tinted(LampLight));
}

Model Kiosk() {
    Model kiosk(Painted, Block({50, 3, 40}, {}, Charcoal) + Block({8, 100, 8}, {0, 3, 0}, Charcoal));
    const Shape face = Block({62, 42, 4}, {0, -21, 0}, Charcoal).Rotated(-35, 0, 0).Moved({0, 112, 4});
    // Takes the same turn and move as the face, which keeps it on the face's front; change both
    // together. The tint comes last, so `at.y` is the height above the floor and the colour runs
    // from 95 to 125.
    const Shape screen =
        Box({56, 36, 0.4f}).Moved({0, -18, 2.2f}).Rotated(-35, 0, 0).Moved({0, 112, 4}).Tinted([](Vec3 at, Vec3) {
            return Lerp(Color::Hex(0x3E7BD6), Color::Hex(0xA8D1F5), InverseLerp(95, 125, at.y));
        });
    return kiosk.Add(Painted, face).Add(Glowing, screen);
}

Model Carpet(Vec2 size, Color field, Color border) {
    constexpr float Band = 22;
    // Each layer is smaller and slightly higher than the one before, so every one shows as a ring.
    // A carpet of 300 by 200 has a stripe 4 wide between 240 by 140 and 232 by 132. Both sides
    // must be longer than 68, or the innermost layer has no size left.
    return {Painted, Block({size.x, 0.6f, size.y}, {}, border) +
                         Block({size.x - 2 * Band, 0.9f, size.y - 2 * Band}, {}, field) +
                         Block({size.x - 2 * Band - 16, 1.1f, size.y - 2 * Band - 16}, {}, Lerp(field, border, 0.18f)) +
                         Block({size.x - 2 * Band - 24, 1.2f, size.y - 2 * Band - 24}, {}, field)};
}

Model Bench(float length) {
    constexpr float Height = 44, Depth = 42;
    Model bench(Wooden, Block({length, 5, Depth}, {0, Height - 5, 0}, Oak));
    return bench.Add(Painted, Block({length - 50, 4, Depth - 16}, {0, Height - 9, 0}, Charcoal) +
                                  Legs({length / 2 - 14, Depth / 2 - 8}, Height - 9, Charcoal));
}

}  // namespace plinth::content::modelhouse::pieces
