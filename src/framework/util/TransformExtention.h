#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline framework {

/// Whether two elements share some area of the screen; touching is not enough.
inline bool Overlaps(const RectTransform& one, const RectTransform& other) {
    const Rect a = one.WorldRect(), b = other.WorldRect();
    return b.max.x > a.min.x && b.min.x < a.max.x && b.max.y > a.min.y && b.min.y < a.max.y;
}

}  // namespace plinth::inline framework
