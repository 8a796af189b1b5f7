#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace plinth::content {

/// Smooth randomness in [0, 1] around 0.5, the same for the same seed on every machine. It repeats after one unit
/// in each direction, so a texture painted with it tiles.
struct Noise {
    std::uint32_t seed = 0;
    /// The number of blotches across one unit, along x and y. Unequal numbers make streaks, as in wood.
    IVec2 cells{8, 8};
    /// Each further octave adds detail of half the size and half the strength.
    int octaves = 3;

    float operator()(Vec2 point) const;
    /// For solids; z has as many cells as x.
    float operator()(Vec3 point) const;
};

/// A number in [0, 1) that depends only on its arguments: the shade of one plank, the lean of one tree.
float Scatter(std::uint32_t seed, int x, int y = 0, int z = 0);

}  // namespace plinth::content
