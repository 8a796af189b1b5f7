/*
 * Gives the height of the land as a gentle slope plus hills that start at the edge of the square
 * of half-side outerRadius.
 */
#include "sample/model/Town.h"

namespace plinth::sample {

float Town::Height(Vec2 point) const {
    // As tanh stays within -1 and 1, the slope is at least 4 - 3.2 - 0.7 = 0.1.
    constexpr float Level = 4, Rise = 3.2f, RiseLength = 170, CrossFall = 0.7f;
    const float slope = Level + Rise * std::tanh(point.y / RiseLength) + CrossFall * std::tanh(point.x / RiseLength);

    constexpr float HillHeight = 130, FootLength = 1300;
    const float beyond = std::max(std::abs(point.x), std::abs(point.y)) - outerRadius;
    const float ridges = 1 + 0.5f * std::sin(point.x / 610 + 1) * std::cos(point.y / 530) +
                         0.25f * std::sin((point.x + point.y) / 290) + 0.12f * std::sin((point.x - point.y) / 170);
    return slope + SmoothStep(0, HillHeight, beyond / FootLength) * ridges;
}

}  // namespace plinth::sample
