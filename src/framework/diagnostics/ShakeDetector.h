#pragma once

#include "engine/math/Vector.h"

namespace plinth::inline framework {

/// Tells a shake of the device from ordinary handling.
class ShakeDetector {
public:
    /// Takes a reading in g and its time in seconds. True when that is a new shake.
    bool Detect(Vec3 acceleration, double time) {
        if (SqrLength(acceleration) < Threshold * Threshold || time < lastShake + MinIntervalSeconds)
            return false;
        lastShake = time;
        return true;
    }

private:
    static constexpr float Threshold = 3.6f;
    static constexpr double MinIntervalSeconds = 0.2;

    double lastShake = 0;
};

}  // namespace plinth::inline framework
