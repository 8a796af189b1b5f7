/*
 * Paints eight pictures from code and adds them to the bundle under `facilities/`. Positions and
 * sizes are fractions of the picture, and later shapes cover earlier ones, so the order of the
 * calls decides what is seen. Variation comes from `Scatter` and `Noise`, with a separate seed for
 * each purpose, so that place, turn and shade do not follow each other. The court differs from the
 * rest: it is computed pixel by pixel from distances in metres.
 */
#include "content/generators/Generator.h"
#include "content/kit/Painter.h"

namespace plinth::content {
namespace {

// The last argument keeps the two coordinates of one index apart; with the same value in both, all
// points would lie on the diagonal.
Vec2 Somewhere(std::uint32_t seed, int index) {
    return {Scatter(seed, index, 0), Scatter(seed, index, 1)};
}

/// Light and shade in red, blossoms in green.
Image Leaves() {
    constexpr int LeafCount = 1500, BlossomCount = 260;
    const Noise sprays{.seed = 1, .cells = {5, 5}, .octaves = 2};

    Painter painter({256, 256}, Color{0.25f, 0, 0}, ImageWrap::Repeat);
    for (int i = 0; i < LeafCount; ++i) {
        const Vec2 place = Somewhere(2, i);
        // Later leaves lie on top and are lighter, as if nearer the sun: the base rises from 0.3
        // to almost 0.8. The noise shifts whole patches together, so a value of 0.7 adds 0.22.
        const float light = Clamp01(0.3f + 0.5f * float(i) / LeafCount + 1.1f * (sprays(place) - 0.5f));
        // Half a turn covers all directions, since an ellipse looks the same after 180 degrees.
        painter.Ellipse(place, {0.034f, 0.018f}, Color{light, 0, 0}, 180 * Scatter(3, i));
    }
    for (int i = 0; i < BlossomCount; ++i) {
        // The noise that brightens the leaves also picks the places, so blossoms gather on the
        // lighter sprays. `BlossomCount` is therefore the number of tries and not of blossoms.
        if (const Vec2 place = Somewhere(4, i); sprays(place) > 0.47f)
            painter.Circle(place, 0.022f, Color{0.8f, 1, 0});
    }
    return painter.ToImage();
}

/// A basketball court, long along v, drawn in metres.
Image Court() {
    const Vec2 size(15, 28);
    constexpr Color Surround = Color::Hex(0x5FA37F), Floor = Color::Hex(0x5B94C4), Key = Color::Hex(0xE08A5C);

    return Painter({256, 512}, Surround)
        .Filter([&](Vec2 uv, Color color) {
            constexpr float HalfLine = 0.09f, Pixel = 0.06f, Circle = 1.8f, ThreePoints = 6;
            // Taking absolute values folds the four quarters into one, so a single hoop end draws
            // both. The origin is the centre of the court, and `half` comes to 6.6 by 13.1 metres,
            // which leaves a 0.9 metre surround.
            const Vec2 point = glm::abs(uv - 0.5f) * size, half = size / 2.f - 0.9f;
            // Negative inside the box, zero on its edge and positive outside, so the same value
            // serves to fill an area and to draw its outline.
            const auto box = [&](Vec2 center, Vec2 extents) {
                const Vec2 beyond = glm::abs(point - center) - extents;
                return std::max(beyond.x, beyond.y);
            };
            // The key reaches from 7.7 to 13.1 metres, so it ends exactly on the baseline.
            const float court = box({0, 0}, half), key = box({0, half.y - 2.7f}, {2.3f, 2.7f});
            const float centre = Length(point) - Circle;
            if (court < 0)
                color = std::min(key, centre) < 0 ? Key : Floor;

            // The smaller circle is centred 7.7 metres out, on the inner edge of the key.
            const float arcs = std::min(std::abs(Distance(point, {0, half.y - 1.5f}) - ThreePoints),
                                        std::abs(Distance(point, {0, half.y - 5.4f}) - Circle));
            // The distance to the nearest line of any kind; `point.y` alone is the distance to the
            // halfway line.
            const float line = std::min({std::abs(court), std::abs(key), std::abs(centre), point.y, arcs});
            // Outside the court `court` is positive and takes over in the maximum, which cuts off
            // arcs and the halfway line there. The weight of white is 1 at 6 cm from a line's
            // middle, 0.5 at 9 cm and 0 at 12 cm, which softens the edge.
            return Lerp(color, colors::White, (HalfLine - std::max(line, court)) / Pixel + 0.5f);
        })
        .ToImage();
}

/// Fifty metres of poured rubber, with its best part in the middle.
Image PlayFloor() {
    constexpr Color Sand = Color::Hex(0xF0D9A6);
    constexpr Color Spots[] = {Color::Hex(0x7DBFD9), Color::Hex(0xF0A070), Color::Hex(0x9CCB82)};
    constexpr int SpotCount = 40;

    Painter painter({512, 512}, Sand, ImageWrap::Repeat);
    for (int i = 0; i < SpotCount; ++i) {
        // Steps of 2.4 radians, close to the golden angle, with a radius that grows as the square
        // root spread the spots evenly, like sunflower seeds. The first lies in the middle and the
        // last 0.468 away from it.
        const Vec2 place =
            Vec2(0.5f) + Vec2(std::cos(2.4f * float(i)), std::sin(2.4f * float(i))) * 0.075f * std::sqrt(float(i));
        const float radius = Lerp(0.03f, 0.065f, Scatter(5, i));
        // The pale circle must come first, as only its outer 0.005 is to show around the spot.
        painter.Circle(place, radius + 0.005f, Color::Hex(0xFBF3DF)).Circle(place, radius, Spots[i % 3]);
    }
    return painter.ToImage();
}

Image Water() {
    const Noise ripples{.seed = 6, .cells = {14, 22}, .octaves = 2};
    // Ripples whiten the gradient in proportion to the noise above 0.55: a value of 0.75 mixes in
    // 18 percent of white.
    return Painter({256, 256}, RadialGradient({0.5f, 0.5f}, 0.6f, Color::Hex(0x3E94BD), Color::Hex(0x74C2D2)))
        .Filter([&](Vec2 point, Color color) { return Lerp(color, colors::White, (ripples(point) - 0.55f) * 0.9f); })
        .ToImage();
}

Image Pebbles() {
    constexpr int Count = 220;
    Painter painter({128, 128}, Color::Hex(0x7C8780), ImageWrap::Repeat);
    for (int i = 0; i < Count; ++i) {
        const Color stone = Lerp(Color::Hex(0x8A948E), Color::Hex(0xD5D4C8), Scatter(7, i));
        painter.Ellipse(Somewhere(8, i), {0.05f, 0.035f}, stone, 180 * Scatter(9, i));
    }
    return painter.ToImage();
}

/// Two metres of stone kerb under a wooden rail.
Image PondRim() {
    constexpr Color Wood = Color::Hex(0xA67C55);
    constexpr int Stones = 3;

    // The clear background keeps the colour of the wood, so that filtering at the edge of the rail
    // brings in no foreign tint.
    Painter painter({128, 64}, Wood.WithAlpha(0));
    painter.Rectangle({{0.46f, 0}, {0.54f, 1}}, Wood).Rectangle({{0, 0.86f}, {1, 1}}, Wood);
    // Painted after the post, whose lower part it hides, and before the stones, between which it
    // shows as joints.
    painter.Rectangle({{0, 0}, {1, 0.6f}}, Color::Hex(0xA3A19A));
    for (int i = 0; i < Stones; ++i) {
        // A stone gives up 0.01 on either side: the middle one runs from 0.343 to 0.657.
        painter.Rectangle(Rect::FromSize({float(i) / Stones + 0.01f, 0}, {1.f / Stones - 0.02f, 0.6f}),
                          Lerp(Color::Hex(0xC9C6BD), Color::Hex(0xDEDBD2), Scatter(10, i)));
    }
    return painter.ToImage();
}

/// Two bays of glazing, each under a signboard.
Image Storefront() {
    constexpr Color Frame = Color::Hex(0xECEDEC), Signs[] = {Color::Hex(0xC98F5E), Color::Hex(0x5E9C94)};

    Painter painter({256, 128}, Color::Hex(0xF3EFE7));
    for (int bay = 0; bay < 2; ++bay) {
        // The bays span 0.05 to 0.45 and 0.55 to 0.95. `Signs` has one colour per bay, so another
        // bay needs another colour.
        const float left = 0.5f * float(bay) + 0.05f, right = left + 0.4f;
        painter.Rectangle({{left, 0.12f}, {right, 0.74f}},
                          LinearGradient({0, 0.1f}, Color::Hex(0x9DB7CB), {0, 0.74f}, Color::Hex(0x55728F)));
        for (const float x : {Lerp(left, right, 1 / 3.f), Lerp(left, right, 2 / 3.f)})
            painter.Rectangle({{x - 0.004f, 0.12f}, {x + 0.004f, 0.74f}}, Frame);
        painter.Rectangle({{left, 0.5f}, {right, 0.52f}}, Frame);
        painter.Rectangle({{left, 0.77f}, {right, 0.88f}}, Signs[bay]);
    }
    return painter.ToImage();
}

/// A white fascia in the left half and a slate top in the right. Faces of any size stretch it, so it has no detail.
Image Roof() {
    // The rectangle overshoots the picture on three sides, so that its edge at 0.5 is the only one
    // inside.
    return Painter({128, 4}, Color::Hex(0xF4F3EF)).Rectangle({{0.5f, -1}, {2, 2}}, Color::Hex(0xA9B4BB)).ToImage();
}

// Other assets refer to these paths; the foliage materials of the plants name
// `facilities/leaves.png`.
void GenerateFacilityTextures(BundleWriter& bundle) {
    bundle.AddImage("facilities/leaves.png", Leaves());
    bundle.AddImage("facilities/court.png", Court());
    bundle.AddImage("facilities/play_floor.png", PlayFloor());
    bundle.AddImage("facilities/water.png", Water());
    bundle.AddImage("facilities/pebbles.png", Pebbles());
    bundle.AddImage("facilities/pond_rim.png", PondRim());
    bundle.AddImage("facilities/storefront.png", Storefront());
    bundle.AddImage("facilities/roof.png", Roof());
}

const Generator facilityTextures("facility textures", GenerateFacilityTextures);

}  // namespace
}  // namespace plinth::content
