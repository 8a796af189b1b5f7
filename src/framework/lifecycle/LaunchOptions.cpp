/*
 * Names the modes and copies the options for another launch.
 */
#include "framework/lifecycle/LaunchOptions.h"

namespace plinth::inline framework {

std::string_view ToString(PlinthMode mode) {
    switch (mode) {
    case PlinthMode::Danji: return "Danji";
    case PlinthMode::Modelhouse: return "Modelhouse";
    case PlinthMode::None: break;
    }
    // `None` and a value outside the enum both end here, so the result is never empty.
    return "None";
}

LaunchOptions LaunchOptions::CopyForLaunch() const {
    LaunchOptions copy = *this;
    copy.dongId.clear();
    return copy;
}

}  // namespace plinth::inline framework
