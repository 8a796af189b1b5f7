#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>

namespace plinth::modelhouse {

/// How the resort viewer colours the model by day and by night.
namespace resort_look {

/// What the buildings are tinted at night, and what glass is.
inline constexpr Color NightColor{65 / 255.f, 65 / 255.f, 65 / 255.f, 1};
inline constexpr Color GlassColor{32 / 255.f, 63 / 255.f, 84 / 255.f, 1};
/// The date on which the sky is shown, its hours of day and of night, and the day of the year while it runs.
inline constexpr int Year = 2022, Month = 8, DayOfMonth = 15;
inline constexpr int DayHour = 13, NightHour = 1;
inline constexpr int RunningDayOfYear = 15;

/// The sets of windows that light up at different hours.
enum class WindowGroup { A, B, C, D };

/// The group of a window material from its instance name: split at "_" and blanks, the first piece is "ZZ" and the
/// piece before the last names the group.
std::optional<WindowGroup> WindowGroupOf(std::string_view materialName);
/// Whether a group's windows are lit at a whole hour of the clock.
bool IsLit(WindowGroup group, int hour);

}  // namespace resort_look

}  // namespace plinth::modelhouse
