#pragma once

#include "engine/math/Shapes.h"

namespace plinth::inline engine {

class FieldValue;

/// A place within a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr auto EnumNames(Alignment) {
    return std::array{"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"};
}

/// The place as a share of the width and height, from the bottom left.
inline Vec2 ShareOf(Alignment alignment) {
    return Vec2(int(alignment) % 3, 2 - int(alignment) / 3) / 2.f;
}

/// Indices into a `Vec2`.
enum CanvasAxis { AxisX, AxisY };

/// Distances inwards from the edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// One number for all, [horizontal, vertical] or [left, top, right, bottom].
void Read(const FieldValue& from, Insets& value);

}  // namespace plinth::inline engine
