#pragma once

#include <vector>

namespace plinth::inline engine {

/// A function of time through keys, joined by cubic pieces. Beyond its ends it has exactly the end keys' values.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };
    /// In order of time.
    std::vector<Key> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
};

}  // namespace plinth::inline engine
