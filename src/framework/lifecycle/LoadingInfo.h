#pragma once

#include "engine/system/Clock.h"

namespace plinth::inline framework {

/// When the latest loading scene opened. Use `Service<LoadingInfo>()`.
struct LoadingInfo {
    /// Comparable with `Time::Local()`.
    WallTime startTime;
};

}  // namespace plinth::inline framework
