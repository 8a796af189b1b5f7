#pragma once

#include <random>

namespace plinth::sample {

/// Draws that depend on the seed alone, whatever the standard library.
class Dice {
public:
    explicit Dice(int seed) : generator(seed) {}

    float Range(float min, float max) { return min + (max - min) * float(generator() >> 8) / (1 << 24); }
    /// `max` is left out.
    int Whole(int min, int max) { return min + int(generator() % (max - min)); }
    bool Chance(float odds) { return Range(0, 1) < odds; }

private:
    std::mt19937 generator;
};

}  // namespace plinth::sample
