/*
 * Makes the templates for a free parking slot, for slots with a parked car and for a garage
 * entrance. The slot lines are written once, and their node goes into the free slot and, beside
 * "Center", into each car's template. CarShape builds a car from a row of Cars by extruding side
 * views to its width. Flat parts lie in layers, lines at 0.04, a car's dark patch at 0.08, the
 * ramp at 0.12 and its stripe at 0.16, so that overlapping ones do not flicker.
 */
#include "content/generators/Generator.h"
#include "content/generators/facilities/Centered.h"
#include "content/kit/Shapes.h"

namespace plinth::content {
namespace {

constexpr float SlotWidth = 3.2f, SlotDepth = 5.3f;

/// Lengths run from the tail at -1 to the nose at 1.
struct Car {
    const char* name;
    Color paint;
    float length, height;
    // Where the rear window meets the body and the roof. The white saloon's half length is 2.35,
    // so these are at -1.645 and -0.987.
    float cabinBack, roofBack;
    float yaw;
};

constexpr Car Cars[] = {{"WhiteSaloon", Color::Hex(0xF4F5F6), 4.7f, 1.45f, -0.7f, -0.42f, 0},
                        {"DarkSaloon", Color::Hex(0x34486B), 4.8f, 1.45f, -0.7f, -0.42f, 180},
                        {"SilverWagon", Color::Hex(0xAEB4BA), 4.6f, 1.72f, -0.97f, -0.84f, 0},
                        {"RedHatchback", Color::Hex(0xC8463C), 3.9f, 1.52f, -0.95f, -0.68f, 180}};

/// A side view of (z, y) points, given a width.
Shape Profile(const std::vector<Vec2>& side, float width) {
    // Extrusion pulls a lying outline upwards. With the coordinates swapped, the turn about z
    // makes the heights stand up and the pull becomes the width, which the move has centred
    // beforehand.
    std::vector<Vec2> lying;
    lying.reserve(side.size());
    for (Vec2 point : side)
        lying.emplace_back(point.y, point.x);
    return Extrusion(lying, width).Moved({0, -width / 2, 0}).Rotated(0, 0, 90);
}

Shape CarShape(const Car& car) {
    constexpr float Width = 1.84f, Sill = 0.25f, Wheel = 0.34f;
    const float half = car.length / 2, waist = car.height * 0.62f, top = car.height - 0.05f;
    const float roofFront = 0.16f * half, roofBack = car.roofBack * half;

    const Shape body = Profile({{-half, Sill},
                                {-half, waist - 0.1f},
                                {-half + 0.15f, waist},
                                {0.5f * half, waist},
                                {half - 0.1f, waist - 0.16f},
                                {half, waist - 0.35f},
                                {half, Sill}},
                               Width);
    const Shape glass = Profile(
        {{car.cabinBack * half, waist}, {roofBack, top}, {roofFront, top}, {0.52f * half, waist}}, Width - 0.22f);
    // Starts 0.02 below the top of the glass, so that no gap shows, and is 0.01 wider on either
    // side.
    const Shape roof = BoxBetween({-0.82f, top - 0.02f, roofBack}, {0.82f, car.height, roofFront});
    // A single cylinder reaches through the car and 0.02 out on both sides, so mirroring in z is
    // enough for four wheels.
    const Shape wheels =
        Cylinder(Wheel, Width + 0.04f, 8).Rotated(0, 0, 90).Moved({Width / 2 + 0.02f, Wheel, 0.62f * half});
    // Set 0.01 behind the tail. Turned half way round they become the headlamps, 0.16 lower
    // because the nose's front ends lower than the tail.
    const Shape lamps = Panel({0.42f, 0.13f}).Moved({0.62f, waist - 0.3f, -half - 0.01f}).MirroredInX();

    return ((body + roof).Tinted(car.paint) + glass.Tinted(Color::Hex(0x2F3D4C)) +
            wheels.MirroredInZ().Tinted(Color::Hex(0x26282B)) + lamps.Tinted(Color::Hex(0xB3261E)) +
            lamps.Rotated(0, 180, 0).Moved({0, -0.16f, 0}).Tinted(Color::Hex(0xFFF8E0)))
        .Rotated(0, car.yaw, 0);
}

Shape Strip(Vec2 size, float height) {
    // The panel stands on its lower edge, so it is centred before it is laid flat.
    return Panel(size).Moved({0, -size.y / 2, 0}).Rotated(90, 0, 0).Moved({0, height, 0});
}

/// The lines on both sides of a slot. Their object is tipped over, so that its y runs along them.
Json AddParkingLine(BundleWriter& bundle) {
    const Shape lines = Strip({0.16f, SlotDepth}, 0.04f).Moved({SlotWidth / 2, 0, 0}).MirroredInX();
    // This turn and the node's cancel out.
    Json node = bundle.AddModel("facilities/Parking_Line", {"facilities/Lines.json", lines.Rotated(-90, 0, 0)});
    node["name"] = "Parking_Line";
    node["rotation"] = {90, 0, 0};
    return node;
}

/// A ramp under a glass vault, entered towards +z. The land cannot be cut, so the ramp only darkens.
Model GarageEntrance() {
    constexpr float HalfWidth = 3.75f, HalfLength = 6, WallTop = 1.3f, Rise = 2.5f, Footing = -1;
    constexpr Color Concrete = Color::Hex(0xDAD8D2), Steel = Color::Hex(0xF2F3F4);
    constexpr int Ribs = 4;

    // `grown` widens and raises the arch, which puts the ribs 0.08 outside the glass.
    const auto vault = [=](float from, float to, float grown) {
        return Surface({8, 1},
                       [=](Vec2 uv) {
                           return Vec3(-std::cos(uv.x * Pi) * (HalfWidth + grown),
                                       WallTop + std::sin(uv.x * Pi) * (Rise + grown), Lerp(from, to, uv.y));
                       })
            .TwoSided();
    };
    // The vertex colours blend from grey at the entrance to black at the far end.
    const Shape ramp = Strip({2 * HalfWidth, 2 * HalfLength}, 0.12f).Tinted([](Vec3 point, Vec3) {
        return point.z > 0 ? colors::Black : Color::Hex(0x686C72);
    });
    const Shape walls =
        BoxBetween({HalfWidth - 0.2f, Footing, -HalfLength}, {HalfWidth + 0.2f, WallTop, HalfLength}).MirroredInX() +
        BoxBetween({-HalfWidth, Footing, HalfLength - 0.3f}, {HalfWidth, WallTop, HalfLength});
    // From the mouth at -2, the ribs are 7.7 / 3 = 2.567 apart, and the last goes from 5.7 to 6,
    // the end of the vault. There must be at least two.
    const float mouth = -HalfLength / 3, pitch = (HalfLength - mouth - 0.3f) / (Ribs - 1);
    // At x = 1.7 the arch is about 3.53 high, so the sign's top corners at 3.4 stay under it.
    const Shape sign = BoxBetween({-1.7f, 2.7f, mouth - 0.15f}, {1.7f, 3.4f, mouth});

    Model entrance(MattePaint, ramp + walls.Tinted(Concrete) + sign.Tinted(Color::Hex(0x2F66B3)));
    entrance.Add(MattePaint, Strip({0.2f, 2 * HalfLength}, 0.16f).Tinted(Color::Hex(0xE9C046)));
    entrance.Add(MattePaint, vault(mouth, mouth + 0.3f, 0.08f).Repeated(Ribs, {0, 0, pitch}).Tinted(Steel));
    return entrance.Add(GlossPaint, vault(mouth, HalfLength, 0).Tinted(Color::Hex(0x86AFC2)));
}

void GenerateParking(BundleWriter& bundle) {
    const Json line = AddParkingLine(bundle);
    bundle.AddJson("facilities/FreeSlot.json", {{"children", Json::array({line})}});

    for (const Car& car : Cars) {
        // Cars cast no shadow, so they bring a dark patch of their own.
        const Shape shade = Strip({2.1f, car.length + 0.1f}, 0.08f).Tinted(Color::Hex(0x3C4046));
        const std::string path = fmt::format("facilities/{}", car.name);
        Json slot = CenteredTemplate(bundle, path, {GlossPaint, CarShape(car) + shade});
        slot["children"].push_back(line);
        bundle.AddJson(path + ".json", slot);
    }
    bundle.AddJson("facilities/GarageEntrance.json",
                   CenteredTemplate(bundle, "facilities/GarageEntrance", GarageEntrance()));
}

const Generator parking("parking", GenerateParking);

}  // namespace
}  // namespace plinth::content
