#pragma once

#include "engine/math/Vector.h"

namespace plinth::danji {

/// A rectangle on the ground, at any turn. Its second coordinate is the scene's z.
struct Bound2D {
    Bound2D(Vec2 centre, Vec2 axis, Vec2 size) : centre(centre), axis_a(Normalized(axis)), size(size) {}

    /// A quarter turn counter-clockwise from `axis_a`.
    Vec2 AxisB() const { return {-axis_a.y, axis_a.x}; }
    float Area() const { return size.x * size.y; }

    /// Makes `axis_a` the longer side, and turns it towards +x.
    void AlignMajor() {
        if (size.x < size.y) {
            axis_a = AxisB();
            size = {size.y, size.x};
        }
        if (axis_a.x <= 0)
            axis_a = -axis_a;
    }

    Vec2 centre;
    Vec2 axis_a;
    /// Along `axis_a`, and across it.
    Vec2 size;
};

}  // namespace plinth::danji
