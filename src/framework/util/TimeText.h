#pragma once

#include "engine/system/Clock.h"

#include <string>
#include <string_view>

namespace plinth::inline framework {

/// "2024-03-01T09:30:00.0000000Z".
std::string FormatUtc(WallTime time);
/// "09:30:00.25", with that many digits of the second, which are cut off and not rounded.
std::string FormatTimeOfDay(WallTime time, int fractionDigits = 0);
/// Reads exactly the form "2024-03-01T09:30:00.000Z", or throws `std::invalid_argument`.
std::chrono::sys_time<std::chrono::milliseconds> ParseUtc(std::string_view text);

}  // namespace plinth::inline framework
