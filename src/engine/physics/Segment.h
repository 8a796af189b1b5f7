#pragma once

#include "engine/physics/Triangle.h"

#include <LinearMath/btVector3.h>
#include <algorithm>

// Shared by the two trees; not for use outside this folder.

namespace plinth::inline engine {

inline btVector3 ToBullet(DVec3 v) {
    return {v.x, v.y, v.z};
}

inline DVec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The points `origin + direction * t` for t from `start` to `end`.
struct Segment {
    DVec3 origin;
    DVec3 direction;
    double start = 0;
    double end = 0;

    DVec3 At(double t) const { return origin + direction * t; }
    bool Empty() const { return !(start <= end); }

    /// The part inside a box.
    Segment Clipped(DVec3 min, DVec3 max) const {
        Segment part = *this;
        for (int i = 0; i < 3; ++i) {
            if (direction[i] != 0) {
                const double toMin = (min[i] - origin[i]) / direction[i], toMax = (max[i] - origin[i]) / direction[i];
                part.start = std::max(part.start, std::min(toMin, toMax));
                part.end = std::min(part.end, std::max(toMin, toMax));
            } else if (origin[i] < min[i] || origin[i] > max[i]) {
                return {.end = -1};
            }
        }
        return part;
    }
};

}  // namespace plinth::inline engine
