#pragma once

#include "engine/render/Environment.h"

#include <chrono>

namespace plinth::inline engine {

/// The direction towards the sun, within a degree or so. Latitude and longitude are in degrees north and east.
Vec3 ApproximateSunDirection(std::chrono::sys_seconds utc, double latitude, double longitude);

/// The look of a time of day.
struct Daylight {
    /// For a sun in this direction, which has length 1.
    static Daylight For(Vec3 toSun);

    /// The haze distances are the defaults.
    Environment environment;
    /// The directional light: the sun, or at night the moon. It is dark at the moment when it changes sides.
    Vec3 toLight;
    Color lightColor;
    float lightIntensity = 0;
};

}  // namespace plinth::inline engine
