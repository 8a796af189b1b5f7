#pragma once

#include "engine/math/Vector.h"

namespace plinth::danji {

/// A straight stretch of wall: its two ends, and the wall's normal at each.
struct Edge {
    Vec3 v1, n1, v2, n2;

    float Length() const { return Distance(v1, v2); }
    Vec3 Middle() const { return (v1 + v2) / 2.f; }
};

}  // namespace plinth::danji
