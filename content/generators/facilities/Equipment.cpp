/*
 * Builds a playground and a recycling point out of simple solids, and writes each with a template.
 * Shapes take y = 0 as the ground, with posts and legs going down to -Sink. Parts are made about
 * their own middle, then mirrored, turned and moved into place, so the order of those calls
 * matters. The lift in GenerateEquipment comes last and makes up for the sinking.
 */
#include "content/generators/Generator.h"
#include "content/generators/facilities/Centered.h"
#include "content/kit/Shapes.h"

namespace plinth::content {
namespace {

/// The viewer sinks these models by so much, and their posts reach that far down.
constexpr float Sink = 0.9f;

constexpr Color Red = Color::Hex(0xE2574C), Yellow = Color::Hex(0xF5C242), Blue = Color::Hex(0x3F8FD2),
                Green = Color::Hex(0x55AE6A), Wood = Color::Hex(0xC19566), Steel = Color::Hex(0xE9ECEE);

Shape Post(float x, float z, float height, float thickness = 0.16f) {
    return Box({thickness, height + Sink, thickness}).Moved({x, -Sink, z});
}

Shape Bar(Vec3 from, Vec3 to, float radius = 0.07f) {
    return Tube({from, to}, radius, 4);
}

Shape Tower(Color roof) {
    constexpr float Half = 1, Deck = 1.7f, Eaves = 3.7f;
    const Shape frame =
        Post(Half, Half, Eaves).MirroredInX().MirroredInZ() + Box({2.1f, 0.14f, 2.1f}).Moved({0, Deck, 0});
    // Four sides make the cone a pyramid, and the turn by 45 degrees lines its sides up with the
    // posts.
    return frame.Tinted(Wood) + Cone(1.9f, 0, 1.4f, 4).Flat().Rotated(0, 45, 0).Moved({0, Eaves, 0}).Tinted(roof) +
           Box({1.9f, 0.75f, 0.06f}).Moved({0, Deck + 0.2f, Half}).Tinted(Yellow);
}

/// From a tower's deck down towards -z.
Shape Slide(Color color) {
    return Surface({3, 5},
                   [](Vec2 uv) {
                       // Raises only what is more than 0.4 from the middle, which gives the trough
                       // its edges.
                       const float rim = std::abs(uv.x - 0.5f) > 0.4f ? 0.25f : 0;
                       // Climbs from 0.1 at z = -5 to 1.8 at z = -1, beside the deck, and levels
                       // out at both ends.
                       return Vec3((uv.x - 0.5f) * 1.2f, SmoothStep(0.1f, 1.8f, uv.y) + rim, Lerp(-5.f, -1.f, uv.y));
                   })
        .TwoSided()
        .Tinted(color);
}

Shape Castle() {
    constexpr float Apart = 2.6f;
    // 2 * 2.6 - 2 = 3.2 fills the gap between the towers, whose posts stand 1 from their middles.
    const Shape bridge = Box({2 * Apart - 2, 0.12f, 1.2f}).Moved({0, 1.7f, 0}).Tinted(Wood) +
                         Box({2 * Apart - 2, 0.6f, 0.06f}).Moved({0, 2, 0.6f}).MirroredInZ().Tinted(Green);
    // Four steps, from 1.35 down to 0.21.
    const Shape steps = Box({0.4f, 0.12f, 1.3f}).Moved({Apart + 1.2f, 1.35f, 0}).Repeated(4, {0.4f, -0.38f, 0});
    return (Tower(Red) + Slide(Yellow)).Moved({-Apart, 0, 0}) + (Tower(Blue) + Slide(Red)).Moved({Apart, 0, 0}) +
           bridge + steps.Tinted(Wood);
}

Shape Swings() {
    constexpr float Top = 2.7f, Half = 2.1f;
    const Shape frame = Bar({Half, -Sink, 1.4f}, {Half, Top, 0}, 0.1f).MirroredInZ().MirroredInX() +
                        Bar({-Half, Top, 0}, {Half, Top, 0}, 0.1f);
    const Shape swing = Bar({0.28f, 0.55f, 0}, {0.28f, Top, 0}, 0.03f).MirroredInX().Tinted(Steel) +
                        Box({0.7f, 0.08f, 0.35f}).Moved({0, 0.5f, 0}).Tinted(Red);
    // The swing was mirrored about its own middle for the second rope. Mirrored again after the
    // move, it gives the second swing.
    return frame.Tinted(Blue) + swing.Moved({0.9f, 0, 0}).MirroredInX();
}

Shape Seesaw() {
    const Shape plank = Box({3.4f, 0.1f, 0.35f}).Tinted(Green) +
                        Box({0.08f, 0.35f, 0.45f}).Moved({1.2f, 0.1f, 0}).MirroredInX().Tinted(Yellow);
    // Turned before it is raised, so that it tips about the top of the post.
    return Post(0, 0, 0.55f, 0.35f).Tinted(Red) + plank.Rotated(0, 0, 12).Moved({0, 0.55f, 0});
}

Shape Roundabout() {
    const Shape rail = Tube({{-1, 0.3f, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 0.3f, 0}}, 0.06f, 4);
    return Cylinder(1.3f, Sink + 0.3f, 12).Moved({0, -Sink, 0}).Tinted(Red) +
           (rail + rail.Rotated(0, 90, 0)).Tinted(Steel);
}

/// Fills 14 metres each way.
Shape PlayGround() {
    return Castle().Moved({-1, 0, 4}) + Swings().Moved({-4, 0, -4.5f}) +
           Seesaw().Rotated(0, 70, 0).Moved({5.8f, 0, -0.5f}) + Roundabout().Moved({2.4f, 0, -4.6f});
}

/// A row of sorted bins under a roof that leaves their lids in sight.
Shape RecyclingPoint() {
    constexpr float Half = 2.9f, Back = 1.4f, Eaves = 2.4f;
    constexpr Color Lids[] = {Blue, Yellow, Green, Red, Steel};

    Shape shelter = (Post(Half, Back, Eaves) + Post(Half, 0, Eaves)).MirroredInX().Tinted(Color::Hex(0x59626B));
    shelter += Box({2 * Half, 0.3f, 0.06f}).Moved({0, 0.1f, Back}).Repeated(5, {0, 0.4f, 0}).Tinted(Wood);
    shelter += Box({2 * Half + 0.6f, 0.12f, 2}).Rotated(8, 0, 0).Moved({0, Eaves, 0.7f}).Tinted(Color::Hex(0x5C9478));

    // Five bins, 1.1 apart, go from -2.2 to 2.2. A sixth would stand at 3.3, outside the posts at
    // 2.9.
    float x = -2.2f;
    for (const Color lid : Lids) {
        shelter += Box({0.8f, 1.3f, 0.8f}).Moved({x, -0.3f, -0.6f}).Tinted(Lerp(lid, Color::Hex(0x59626B), 0.35f));
        shelter += Box({0.88f, 0.12f, 0.88f}).Moved({x, 1, -0.6f}).Tinted(lid);
        x += 1.1f;
    }
    return shelter;
}

void GenerateEquipment(BundleWriter& bundle) {
    const auto add = [&](const std::string& path, const Shape& shape) {
        bundle.AddJson(path + ".json", CenteredTemplate(bundle, path, {MattePaint, shape}));
    };
    // A playground stands on a floor that is a little higher than the paint on it.
    add("facilities/PlayGround", PlayGround().Moved({0, Sink - 0.1f, 0}));
    // Lifted by the full Sink, so that y = 0 ends up on the ground.
    add("facilities/Recycle", RecyclingPoint().Moved({0, Sink, 0}));
}

const Generator equipment("equipment", GenerateEquipment);

}  // namespace
}  // namespace plinth::content
