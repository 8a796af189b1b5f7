#pragma once

#include "engine/math/Shapes.h"

namespace plinth::inline engine {

/// What a mask and the masks around it leave visible. Only the innermost keeps its round corners.
class MaskClip {
public:
    /// `rect` is in the coordinates of `localToWorld`; `outer` may be null.
    MaskClip(const Mat4& localToWorld, const Rect& rect, float radius, const MaskClip* outer);

    bool Contains(Vec3 worldPoint) const;
    /// The part of a rectangle that lies within the bounds, in that rectangle's coordinates; none if nothing does.
    std::optional<Rect> Cut(const Mat4& localToWorld, const Rect& rect) const;

    bool operator==(const MaskClip&) const = default;

    /// The mask's own coordinates have their origin in its middle.
    Mat4 worldToMask;
    Vec2 halfSize;
    float radius = 0;
    Rect bounds;
};

/// The bounds, in x and y, of a transformed rectangle.
Rect Transformed(const Rect& rect, const Mat4& matrix);

}  // namespace plinth::inline engine
