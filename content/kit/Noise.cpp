/*
 * Makes repeatable noise: Scatter hashes whole coordinates to a number, and Noise blends gradients
 * drawn from it over several octaves. The result depends on the seed and the point alone, and
 * repeats after each unit.
 */
#include "content/kit/Noise.h"

namespace plinth::content {

namespace {

std::uint32_t Mix(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352d;
    bits = (bits ^ bits >> 15) * 0x846ca68b;
    return bits ^ bits >> 16;
}

/// Gradient noise, roughly in [-0.5, 0.5].
float Octave(std::uint32_t seed, Vec3 point, glm::ivec3 cells) {
    const Vec3 scaled = glm::fract(point) * Vec3(cells), local = glm::fract(scaled);
    const Vec3 ease = local * local * local * (local * (local * 6.f - 15.f) + 10.f);

    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 weights = glm::mix(1.f - ease, ease, Vec3(offset));
        // The remaining corners share this z weight. A flat point has z = 0, so it needs just the
        // first four.
        if (weights.z == 0)
            break;

        // Wraps at the last cell, so that opposite edges match.
        const glm::ivec3 cell = (glm::ivec3(scaled) + offset) % cells;
        // Scatter returns multiples of 1 / 2^24, so this restores its 24 bits exactly, one byte
        // for each axis.
        const auto bits = std::uint32_t(Scatter(seed, cell.x, cell.y, cell.z) * (1 << 24));
        const Vec3 gradient = Vec3(bits & 255, bits >> 8 & 255, bits >> 16) / 127.5f - 1.f;
        sum += Dot(gradient, local - Vec3(offset)) * weights.x * weights.y * weights.z;
    }
    return sum;
}

}  // namespace

float Noise::operator()(Vec2 point) const {
    return (*this)(Vec3(point, 0));
}

float Noise::operator()(Vec3 point) const {
    float sum = 0;
    // Starting from 4 cells, the octaves have 4, 8 and 16, weighted 1, 1/2 and 1/4.
    for (int octave = 0; octave < octaves; ++octave)
        sum += Octave(Mix(seed) + octave, point, glm::ivec3(cells, cells.x) << octave) / float(1 << octave);
    return Clamp01(0.5f + sum);
}

float Scatter(std::uint32_t seed, int x, int y, int z) {
    constexpr std::uint32_t NonZero = 0x9e3779b9;  // Zero mixes to zero.
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return float(Mix(Mix(Mix(Mix(seed + NonZero) + x) + y) + z) >> 8) / (1 << 24);
}

}  // namespace plinth::content
