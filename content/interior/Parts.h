#pragma once

#include "content/kit/Model.h"
#include "content/kit/Shapes.h"

/// What furniture is put together from, in centimetres.
namespace plinth::content::interior {

// Materials; each is multiplied by the colours of the vertices.
constexpr auto Painted = "interior/Painted.json", Wooden = "interior/Wooden.json", Glowing = "interior/Glowing.json";

constexpr Color White = Color::Hex(0xF7F5F0), Cream = Color::Hex(0xEAE0CF), Steel = Color::Hex(0xB9BDC1);
constexpr Color Charcoal = Color::Hex(0x34363A), Walnut = Color::Hex(0xB8A296), Oak = Color::Hex(0xFFFFFF);
constexpr Color Mustard = Color::Hex(0xD9A441), Teal = Color::Hex(0x4F8586), Clay = Color::Hex(0xC4775A);
constexpr Color LampLight = Color::Hex(0xFFF3DA);

/// Darkens sides and undersides, so that shapes stay apart in a room's even light.
inline Shape Shaded(const Shape& shape, Color color) {
    return shape.Tinted([color](Vec3, Vec3 normal) {
        const float light = 0.92f + 0.08f * normal.y - 0.05f * std::abs(normal.x);
        return Color{color.r * light, color.g * light, color.b * light, 1};
    });
}

// `foot` is the middle of the underside.

inline Shape Block(Vec3 size, Vec3 foot, Color color) {
    constexpr float GrainSize = 90;
    return Shaded(Box(size).Moved(foot).WithTiledUvs(GrainSize), color);
}

inline Shape Soft(Vec3 size, float radius, Vec3 foot, Color color) {
    return Shaded(RoundedBox(size, radius, 2).Moved(foot), color);
}

inline Shape Post(float radius, float height, Vec3 foot, Color color) {
    return Shaded(Cylinder(radius, height, 12).Moved(foot), color);
}

/// Four tapering legs, `spread` from the middle.
inline Shape Legs(Vec2 spread, float height, Color color) {
    return Shaded(Cone(1.5f, 2.5f, height, 8).Moved(FromXZ(spread)).MirroredInX().MirroredInZ(), color);
}

/// Doors or drawers that cover an upright rectangle of `size`, with gaps between them.
inline Shape Fronts(Vec2 size, IVec2 count, Vec3 foot, Color color) {
    constexpr float Gap = 0.9f, Thickness = 2;
    const Vec2 cell = size / Vec2(count);
    return Block({cell.x - Gap, cell.y - Gap, Thickness}, foot + Vec3((cell.x - size.x) / 2, Gap / 2, 0), color)
        .Repeated(count.x, {cell.x, 0, 0})
        .Repeated(count.y, {0, cell.y, 0});
}

}  // namespace plinth::content::interior
