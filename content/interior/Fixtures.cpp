/*
 * Builds kitchen and bathroom fixtures as models that stand on y = 0, with their backs towards -z
 * and their fronts towards +z. The cabinets share BaseCabinet and WallCabinet, so that worktops
 * and doors line up when they stand side by side. Outer sizes come mostly from the entries in
 * furnishings, while many offsets inside a piece are plain numbers that assume those entries.
 */
#include "content/interior/Furnishings.h"
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"

namespace plinth::content::interior {

namespace {

constexpr Color Brick = Color::Hex(0xA65546), Carcass = Color::Hex(0x84463B), Porcelain = Color::Hex(0xFFFFFF);
constexpr Color Hollow = Color::Hex(0xD3DFE3), Splashback = Color::Hex(0xDDD9D0);
constexpr float WorktopHeight = 88, WallCabinetFoot = 150, Plinth = 9;

// The height comes from WorktopHeight and size.y is ignored: 9 of plinth, 75 of fronts and 4 of
// worktop make 88.
Shape BaseCabinet(Vec3 size, IVec2 fronts) {
    const Vec2 face{size.x, WorktopHeight - 4 - Plinth}, cell = face / Vec2(fronts);
    // Placed on the lower left front, then repeated in step with the fronts. With three rows a
    // cell is 25 high, so the handles sit at 27, 52 and 77.
    const Shape handles = Block({16, 1.2f, 2}, {(cell.x - face.x) / 2, Plinth + cell.y - 7, size.z / 2 - 1}, Steel);

    return Block({size.x - 0.2f, Plinth, size.z - 10}, {0, 0, -5}, Charcoal) +
           Block({face, size.z - 4}, {0, Plinth, -2}, Carcass) +
           Fronts(face, fronts, {0, Plinth, size.z / 2 - 3}, Brick) +
           handles.Repeated(fronts.x, {cell.x, 0, 0}).Repeated(fronts.y, {0, cell.y, 0}) +
           Block({size.x, 4, size.z}, {0, WorktopHeight - 4, 0}, White);
}

// The foot must lie between the worktop and size.y: for 150 and 225, the splashback below is 62
// high and the cabinet 75.
Shape WallCabinet(Vec3 size, float foot) {
    constexpr float Depth = 32;
    const float back = -size.z / 2;
    return Block({size.x, foot - WorktopHeight, 1}, {0, WorktopHeight, back + 0.5f}, Splashback) +
           Block({size.x, size.y - foot, Depth}, {0, foot, back + Depth / 2}, Cream) +
           Fronts({size.x, size.y - foot}, {1, 1}, {0, foot, back + Depth + 1}, White);
}

Shape Tap(Vec3 foot, float height) {
    return Shaded(
        Tube({{0, 0, 0}, {0, height - 4, 0}, {0, height, 4}, {0, height, 12}, {0, height - 4, 15}}, 1.3f).Moved(foot),
        Steel);
}

/// Round, of unit width and height, and open at the top.
Shape Bowl(float footRadius) {
    // The inner profile starts at the rim where the outer one ends, which closes the wall. The
    // hollow's floor lies at 0.4 of the height.
    return Shaded(Lathe({{0, 0}, {footRadius, 0}, {0.47f, 0.6f}, {0.5f, 1}, {0.42f, 1}}, 20), Porcelain) +
           Lathe({{0.42f, 1}, {0.32f, 0.5f}, {0, 0.4f}}, 20).Tinted(Hollow);
}

// The cylinder is turned to lie along z, so the disc grows 1.5 forwards from the given point, the
// centre of its back.
Shape Disc(float radius, Vec3 middle, Color color) {
    return Cylinder(radius, 1.5f, 24).Rotated(90, 0, 0).Moved(middle).Tinted(color);
}

}  // namespace

Model Drawers() {
    const Vec3 size = furnishings::Drawers.size;
    return {Painted, BaseCabinet(size, {1, 3}) + WallCabinet(size, WallCabinetFoot)};
}

Model Cooker() {
    const Vec3 size = furnishings::Cooker.size;
    const Shape rings = Post(8, 0.4f, {13, WorktopHeight + 0.8f, 11}, Color::Hex(0x6A6D72)).MirroredInX().MirroredInZ();
    // Reaches up to 166, the foot given to WallCabinet below, so the two numbers must change
    // together.
    const Shape hood = Block({size.x - 2, 6, 48}, {0, 160, -6}, Steel);
    return {Painted, BaseCabinet(size, {1, 2}) + Block({56, 0.8f, 48}, {0, WorktopHeight, 0}, Charcoal) + rings + hood +
                         WallCabinet(size, 166)};
}

Model Sink() {
    const Vec3 size = furnishings::Sink.size;
    // Both plates stand on the worktop; the inner one is 0.2 thicker, so that it shows above the
    // steel.
    const Shape basin = Block({72, 0.5f, 42}, {0, WorktopHeight, 2}, Steel) +
                        Block({64, 0.7f, 34}, {0, WorktopHeight, 2}, Color::Hex(0x7C8288));
    return {Painted, BaseCabinet(size, {2, 1}) + basin + Tap({0, WorktopHeight, -23}, 28)};
}

Model Island() {
    Model island(Painted, BaseCabinet(furnishings::Island.size, {2, 1}));
    return island.Add(Wooden, Block({38, 2, 26}, {-25, WorktopHeight, 0}, Oak));
}

Model Fridge() {
    const Vec3 size = furnishings::Fridge.size;
    const float front = size.z / 2 - 3;
    return {Painted, Block(size - Vec3(1, 0, 4), {0, 0, -2}, Color::Hex(0x8B9095)) +
                         Fronts({size.x, 72}, {2, 1}, {0, 4, front}, Color::Hex(0xC4CACE)) +
                         Fronts({size.x, size.y - 77}, {2, 1}, {0, 77, front}, Color::Hex(0xDDE1E3)) +
                         Block({1.6f, 50, 2}, {4, 90, front + 2}, Charcoal).MirroredInX()};
}

Model Washer() {
    const Vec3 size = furnishings::Washer.size;
    const float front = size.z / 2 - 3;
    return {Painted, Soft(size - Vec3(0, 0, 3), 2, {0, 0, -1.5f}, White) + Disc(22, {0, 40, front}, Steel) +
                         Disc(17, {0, 40, front + 1}, Charcoal) + Block({24, 6, 1}, {12, 75, front}, Charcoal) +
                         Disc(3.5f, {-16, 78, front}, Steel)};
}

Model Toilet() {
    return {Painted, Soft({40, 42, 19}, 4, {0, 36, -24}, Porcelain) + Soft({24, 38, 44}, 6, {0, 0, -10}, Porcelain) +
                         Bowl(0.25f).Scaled({39, 26, 52}).Moved({0, 16, 8}) + Post(2.5f, 1, {0, 78, -24}, Steel)};
}

Model WashBasin() {
    const Vec3 size = furnishings::WashBasin.size;
    // Tinted after it is moved, so the sum of y and x runs from 92 to 208 over the glass and the
    // gradient is diagonal.
    const Shape glass = Box({size.x - 6, 66, 1}).Moved({0, 117, 2 - size.z / 2}).Tinted([](Vec3 at, Vec3) {
        return Lerp(Color::Hex(0xAFC6D0), Color::Hex(0xF0F7FA), InverseLerp(100, 200, at.y + at.x));
    });

    Model basin(Wooden,
                Block({size.x, 70, size.z}, {}, Oak) + Block({size.x - 2, 70, 2}, {0, 115, 1 - size.z / 2}, Oak));
    // The tap rises from 70 to 96. Its middle, 83, is also written in furnishings::WashBasinTap,
    // which has to follow if the tap moves.
    return basin.Add(Painted, Fronts({size.x - 4, 60}, {2, 1}, {0, 7, size.z / 2 - 0.5f}, White) +
                                  Bowl(0.3f).Scaled({46, 14, 34}).Moved({0, 70, 4}) + Tap({0, 70, -17}, 26) + glass);
}

Model Bathtub() {
    constexpr float Rim = 7;
    const Vec3 size = furnishings::Bathtub.size;
    // The ends are 0.2 lower than the long sides, so that their top faces do not coincide. The tap
    // is turned about its own foot before it is moved, and so points along +x into the tub.
    return {Painted,
            Soft({size.x, size.y, Rim}, 2.5f, {0, 0, (size.z - Rim) / 2}, Porcelain).MirroredInZ() +
                Soft({Rim * 2, size.y - 0.2f, size.z - 1}, 2.5f, {size.x / 2 - Rim, 0, 0}, Porcelain).MirroredInX() +
                Block({size.x - Rim, 30, size.z - Rim}, {}, Color::Hex(0xBFDDE6)) +
                Tap({}, 14).Rotated(0, 90, 0).Moved({Rim - size.x / 2, size.y, 0})};
}

}  // namespace plinth::content::interior
