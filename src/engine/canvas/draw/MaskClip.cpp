/*
 * Places a mask's box around its own middle and narrows its bounds by those of the mask outside
 * it; Cut and Contains then work from the result.
 */
#include "engine/canvas/draw/MaskClip.h"

#include "engine/math/Rotation.h"

namespace plinth::inline engine {
namespace {

bool HasArea(const Rect& rect) {
    return rect.Width() > 0 && rect.Height() > 0;
}

}  // namespace

Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Bounds bounds = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(matrix);
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

MaskClip::MaskClip(const Mat4& localToWorld, const Rect& rect, float radius, const MaskClip* outer)
    : halfSize(rect.Size() / 2.f), radius(std::min({radius, halfSize.x, halfSize.y})), bounds{-halfSize, halfSize} {
    const Mat4 maskToWorld = localToWorld * TRS(Vec3(rect.Center(), 0));
    worldToMask = glm::inverse(maskToWorld);
    // Nothing in common gives inverted bounds, which make a later Cut return none.
    if (outer)
        bounds = outer->Cut(maskToWorld, bounds).value_or(Rect{halfSize, -halfSize});
}

bool MaskClip::Contains(Vec3 worldPoint) const {
    const Vec2 point = MultiplyPoint(worldToMask, worldPoint);
    // With half size 50 and radius 10, the point (48, 48) is about 11.3 from the centre of the
    // corner's arc, and so outside.
    return bounds.Contains(point) && Length(glm::max(glm::abs(point) - halfSize + radius, 0.f)) <= radius;
}

std::optional<Rect> MaskClip::Cut(const Mat4& localToWorld, const Rect& rect) const {
    if (!HasArea(bounds))
        return std::nullopt;
    // For a mask turned against the rectangle this is the box around its bounds, so more than the
    // visible part can remain.
    const Rect rest = Intersection(rect, Transformed(bounds, glm::inverse(worldToMask * localToWorld)));
    return HasArea(rest) ? std::optional(rest) : std::nullopt;
}

}  // namespace plinth::inline engine
