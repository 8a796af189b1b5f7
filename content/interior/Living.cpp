/*
 * Builds the furniture of living and dining rooms, and both ends of a staircase, from the shapes
 * in Parts.h. Pieces are mostly modelled around the origin, tilted or turned there, and only then
 * moved into place, since a rotation after the move would swing them around the room's axes. Parts
 * are grouped by material as they are added, so wood, paint and the glowing lamp shade stay
 * separate within one model.
 */
#include "content/interior/Furnishings.h"
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"
#include "content/kit/Noise.h"

namespace plinth::content::interior {

namespace {

constexpr Color Upholstery = Color::Hex(0x8FA3A8), Leaf = Color::Hex(0x4E8A4B), YoungLeaf = Color::Hex(0x7DB264);
// Shared by Stairs and StairHead, so that over their equal length of 300 the treads of both are
// spaced 25 apart.
constexpr int Steps = 12;

Shape Cushion(Color color, float x, float yaw) {
    return Soft({40, 38, 13}, 6, {}, color).Rotated(-20, yaw, 0).Moved({x, 45, -6});
}

/// A framed print of a sun over hills.
Shape Print(float x, Color sun, Color hill) {
    const Shape disc = Cylinder(11, 0.3f, 24).Rotated(90, 0, 0).Moved({8, 172, 1.2f}).Tinted(sun);
    const Shape hills = Extrusion({{-26, 0}, {26, 0}, {26, -14}, {12, -22}, {4, -16}, {-10, -34}, {-26, -15}}, 0.3f);
    return (Block({68, 75, 3}, {0, 120, -0.5f}, Charcoal) + Block({64, 71, 3}, {0, 122, -0.3f}, White) + disc +
            hills.Rotated(90, 0, 0).Moved({0, 129, 1.4f}).Tinted(hill))
        .Moved({x, 0, 0});
}

}  // namespace

Model Sofa() {
    const Vec3 size = furnishings::Sofa.size;
    constexpr float Arm = 18;
    // What the arms leave of the width, split in three: (230 - 36) / 3 is about 64.7. Starting at
    // -seat and repeating by seat centres the three cushions.
    const float seat = (size.x - 2 * Arm) / 3;

    Shape body = Soft({size.x - 4, 20, size.z - 6}, 4, {0, 10, -2}, Upholstery);
    body += Soft({size.x - 4, 62, 16}, 5, {0, 10, 8 - size.z / 2}, Upholstery);
    body += Soft({Arm, 50, size.z - 2}, 7, {(size.x - Arm) / 2, 10, 0}, Upholstery).MirroredInX();
    body += Soft({seat - 1, 16, 72}, 6, {-seat, 29, 10}, Upholstery).Repeated(3, {seat, 0, 0});
    // Tilted about its own lower edge while at the origin, so that it leans back without leaving
    // the seat.
    body += Soft({seat - 1, 43, 18}, 8, {}, Upholstery)
                .Rotated(-10, 0, 0)
                .Moved({-seat, 42, -20})
                .Repeated(3, {seat, 0, 0});
    body += Cushion(Mustard, 74, -18) + Cushion(Cream, -74, 18);
    return {Painted, body + Legs({size.x / 2 - 12, size.z / 2 - 12}, 10, Charcoal)};
}

Model TvStand() {
    const Vec3 size = furnishings::TvStand.size;
    // The front of the screen lies at z = -3.2, just before the casing's at -3.5, so that the
    // casing does not hide it.
    const Shape screen = Box({121, 68, 0.4f}).Moved({0, 63, -3.4f}).Tinted([](Vec3 at, Vec3) {
        return Lerp(Color::Hex(0x14171C), Color::Hex(0x3C4652), InverseLerp(30, 170, at.y + at.x / 2));
    });

    Model stand(Wooden, Block({size.x, 32, size.z - 2}, {0, 14, -1}, Oak));
    stand.Add(Painted,
              Fronts({size.x - 6, 26}, {3, 1}, {0, 17, size.z / 2 - 1.5f}, White) + Legs({80, 13}, 14, Charcoal));
    stand.Add(Painted, Block({124, 71, 3}, {0, 61.5f, -5}, Charcoal) + screen);
    stand.Add(Painted, Block({8, 16, 3}, {0, 47, -7}, Charcoal) + Block({46, 1.5f, 20}, {0, 46, -5}, Charcoal));
    return stand.Add(Painted,
                     Shaded(Lathe({{0, 0}, {4, 0}, {6.5f, 8}, {2.5f, 18}, {3, 22}}, 12).Moved({76, 46, 2}), Clay));
}

Model CoffeeTable() {
    const Vec3 size = furnishings::CoffeeTable.size;
    // A round disc of width 1 is stretched to an oval of 105 by 52. The texture is laid on after
    // the stretching, so that the grain keeps its proportions.
    const Shape top = Cylinder(0.5f, 3, 28).Scaled({size.x, 1, size.z}).Moved({0, 33, 0}).WithTiledUvs(90);

    Model table(Wooden, Shaded(top, Walnut) + Legs({32, 13}, 33, Walnut));
    table.Add(
        Painted,
        (Block({24, 2, 17}, {}, Teal) + Block({21, 2, 15}, {1, 2, 0}, White)).Rotated(0, 15, 0).Moved({-16, 36, 0}));
    return table.Add(Painted, Post(4, 8, {20, 36, 4}, White));
}

Model Rug() {
    const Vec3 size = furnishings::Rug.size;
    // The inner field is 9 smaller on each side, which leaves a border, and 0.3 higher, so that
    // the two surfaces do not coincide.
    return {Painted,
            Block(size, {}, Color::Hex(0xA99F90)) + Block(size + Vec3(-18, 0.3f, -18), {}, Color::Hex(0xCBC4B8))};
}

Model Picture() {
    return {Painted, Print(-40, Clay, Teal) + Print(40, Mustard, Upholstery)};
}

Model Curtain() {
    constexpr float Folds = 5;
    const Vec3 size = furnishings::Curtain.size;
    const Shape cloth = Surface({30, 1}, [&](Vec2 at) {
        return Vec3((at.x - 0.5f) * size.x, 2 + at.y * size.y, std::sin(at.x * Folds * 2 * Pi) * size.z / 3);
    });
    // The waves reach a third of the depth either way, so z / size.z * 1.5 runs from -0.5 to 0.5
    // and the blend from 0 to 1: dark in the folds, light on the crests.
    return {Painted, cloth.TwoSided().Tinted([&](Vec3 at, Vec3) {
                return Lerp(Color::Hex(0xCDBFA8), Color::Hex(0xF1E8D8), 0.5f + at.z / size.z * 1.5f);
            })};
}

Model Plant() {
    constexpr int Leaves = 22;
    constexpr float GoldenAngle = 137.5f;

    Shape plant = Shaded(Cone(12, 16, 34), White) + Post(14.5f, 0.5f, {0, 34, 0}, Color::Hex(0x4A3A2E));
    plant += Post(1.2f, 80, {0, 34, 0}, Color::Hex(0x6B5A40));
    for (int i = 0; i < Leaves; ++i) {
        const float rise = float(i) / Leaves;
        // Pushed outwards first, so that the rotation swings it around the stem. Leaves higher up
        // point more steeply, from 15 to about 58 degrees, and each is turned 137.5 degrees from
        // the last, which keeps them from lining up.
        const Shape leaf =
            Ellipsoid({6.5f, 0.8f, 13}, 8).Moved({0, 0, 14}).Rotated(-15 - 45 * rise, float(i) * GoldenAngle, 0);
        // Scatter depends on just the seed and the index, so the plant has the same colours each
        // time it is built.
        plant += leaf.Moved({0, 52 + 60 * rise, 0}).Tinted(Lerp(Leaf, YoungLeaf, Scatter(1, i)));
    }
    return {Painted, plant};
}

Model FloorLamp() {
    Model lamp(Painted, Post(13, 2, {}, Charcoal) + Post(1, 130, {}, Charcoal));
    return lamp.Add(Glowing, Cone(19, 13, 28).Moved({0, 130, 0}).Tinted(LampLight));
}

// The back is at -z, so a sitter faces +z; DiningTable relies on this when it turns one row
// around.
Model Chair() {
    Model chair(Wooden, Legs({17, 17}, 42, Walnut) + Post(1.6f, 38, {17, 42, -19}, Walnut).MirroredInX());
    return chair.Add(Painted, Soft({43, 5, 43}, 2, {0, 42, 0}, Cream) + Soft({43, 20, 4}, 1.8f, {0, 64, -17}, Cream));
}

Model DiningTable(float length, int seatsPerSide) {
    Model table(Wooden, Block({length, 3.5f, 80}, {0, 71, 0}, Oak) + Legs({length / 2 - 7, 33}, 71, Oak));
    for (int i = 0; i < seatsPerSide; ++i) {
        // Centres the seats in equal shares of the length less 14. For a length of 150 and two
        // seats, x is -34 and 34.
        const float x = (length - 14) * ((float(i) + 0.5f) / float(seatsPerSide) - 0.5f);
        table.Add(Chair(), TRS({x, 0, -48})).Add(Chair(), TRS({x, 0, 48}, Euler(0, 180, 0)));
        table.Add(Painted, Post(11, 1, {x, 74.5f, 23}, White).MirroredInZ());
    }

    const Shape fruit = Ellipsoid(Vec3(4), 8).Moved({-3.5f, 81, 0}).Repeated(2, {7, 0, 1});
    return table.Add(Painted, Shaded(Cone(5, 11, 5).Moved({0, 74.5f, 0}), Teal) + Shaded(fruit, Mustard));
}

Model Stairs() {
    const Vec3 size = furnishings::Stairs.size;
    const float run = size.z / Steps, rise = (size.y - 5) / Steps;

    Model stairs;
    for (int i = 0; i < Steps; ++i) {
        // The first step is at the +z end and the flight climbs towards -z. With a rise of 235 /
        // 12, about 19.6, the last tread ends at 235, which is 5 below the full height.
        const float z = size.z / 2 - run * (float(i) + 0.5f), top = rise * float(i + 1);
        stairs.Add(Painted, Block({size.x - 2, top - 3, run}, {0, 0, z}, White));
        // Two deeper than the step and shifted by 1, so the back stays flush and the front
        // overhangs by 2.
        stairs.Add(Wooden, Block({size.x, 3, run + 2}, {0, top - 3, z + 1}, Oak));
    }
    return stairs;
}

// The floor has no hole, so the treads lie flat and darken as they lead down.
Model StairHead() {
    const Vec3 size = furnishings::StairHead.size;
    const float run = size.z / Steps;

    Model head(Painted, Block({size.x, 0.6f, size.z}, {}, Charcoal));
    for (int i = 0; i < Steps; ++i) {
        // Counts from -z, where the flight of Stairs ends at its top, so the treads darken in the
        // direction of descent.
        const float z = run * (float(i) + 0.5f) - size.z / 2;
        // Slightly higher than the dark base and 3 shorter than the spacing, so that the base
        // shows as a line between treads.
        head.Add(Wooden, Block({size.x - 8, 1, run - 3}, {0, 0, z}, Lerp(Oak, Charcoal, float(i) / Steps)));
        head.Add(Painted, Post(1, size.y, {size.x / 2 - 2, 0, z}, White).MirroredInX());
    }
    return head.Add(Wooden, Block({5, 4, size.z}, {size.x / 2 - 2, size.y, 0}, Oak).MirroredInX());
}

}  // namespace plinth::content::interior
