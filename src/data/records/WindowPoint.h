#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace plinth::inline data {

/// A window of an interior, and the place from which one looks out of it.
struct WindowPoint {
    std::string Name;
    Vec3 Window{0};
    Vec3 Eye{0};
    bool IsLivingRoom = false;

    Vec3 OutDir() const { return Normalized(Window - Eye); }
};

}  // namespace plinth::inline data
