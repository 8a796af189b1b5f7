/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic Hermite
 * polynomial.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace plinth::inline engine {

// The two times must differ, as the slope divides by their distance.
Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key strictly later than time, so span is never zero; of keys at the same time, the
    // last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = next[-1];
    if (next == keys.end())
        return previous.value;

    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span, u = 1 - t;
    // Halfway, both values weigh 0.5 and the slopes add span / 8 * (outSlope - inSlope).
    return previous.value * u * u * (1 + 2 * t) + next->value * t * t * (1 + 2 * u) +
           span * t * u * (previous.outSlope * u - next->inSlope * t);
}

}  // namespace plinth::inline engine
