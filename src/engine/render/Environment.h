#pragma once

#include "engine/math/Color.h"

namespace plinth::inline engine {

/// The sky and the light that comes from it. The defaults are a bright day; a `Sky` component keeps it up to date.
struct Environment {
    Color zenith = Color::Hex(0x5C9FE6);
    /// Also the colour of the haze, and of the sky below the horizon.
    Color horizon = Color::Hex(0xE0EAF2);
    /// The glow around the sun and along the horizon below it.
    Color glow = Color::Hex(0xF2F0E6, 0.35f);
    /// Towards the sun's disc; zero for none.
    Vec3 sunDirection;
    /// From 0 to 1.
    float stars = 0;

    /// What falls on faces that look up, and on those that look down.
    Color skyLight = Color::Hex(0xC3CAD6);
    Color groundLight = Color::Hex(0xC0BFBB);

    /// Haze begins this far from the camera, and hides half of what lies `hazeHalfDistance` farther.
    float hazeStart = 350;
    float hazeHalfDistance = 1100;
};

}  // namespace plinth::inline engine
