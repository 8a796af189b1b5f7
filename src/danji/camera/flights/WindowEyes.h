#pragma once

#include "engine/math/Vector.h"

namespace plinth::danji {

/// How far from a wall the eye stops, in metres.
constexpr float WallClearance = 0.15f;

/// Where one stands to look out of a window, all at eye height.
struct WindowEyes {
    /// The inner eye lies `backOffset` behind the outer, or before the first surface of the interior in the way.
    static WindowEyes Find(Vec3 eye, Vec3 window, float height, float backOffset);

    /// From the outer eye at 0 to the inner at 1.
    Vec3 At(float ratio) const { return Lerp(outer, inner, ratio); }
    Vec3 Outward() const { return Normalized(window - outer); }

    Vec3 window, outer, inner;
};

}  // namespace plinth::danji
