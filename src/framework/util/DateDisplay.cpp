/*
 * Words the time since a UTC timestamp in Korean, in ever coarser units. `Policy1` handles
 * anything under a day and leaves whole days to `DaysAgo`.
 */
#include "framework/util/DateDisplay.h"

#include "engine/system/Time.h"
#include "framework/util/TimeText.h"

#include <fmt/format.h>

namespace plinth::inline framework {

using namespace std::chrono;

namespace {

// Expects at least 1. The steps from 90 days on are quarters: 200 days give 200 / 90 = 2, so 6
// months, and 364 days are held at 9.
std::string DaysAgo(std::int64_t count) {
    if (count < 2)
        return "어제";
    if (count < 7)
        return fmt::format("{}일 전", count);
    if (count < 28)
        return fmt::format("{}주 전", count / 7);
    if (count < 90)
        return "1개월 전";
    if (count < 365)
        return fmt::format("{}개월 전", std::min<std::int64_t>(count / 90, 3) * 3);
    return fmt::format("{}년 전", count / 365);
}

}  // namespace

std::string DateDisplay::Policy1(std::string_view utcTime) {
    const milliseconds elapsed = floor<milliseconds>(Time::Utc()) - ParseUtc(utcTime);
    if (elapsed < 0s)
        return "";
    if (elapsed < 1min)
        return "방금";
    // Minutes and hours are rounded to the nearest, so 90 seconds count as 2 minutes. Days are cut
    // off: 47 hours are still yesterday.
    if (elapsed < 1h)
        return fmt::format("{}분 전", (elapsed + 30s) / 1min);
    if (elapsed < 24h)
        return fmt::format("{}시간 전", (elapsed + 30min) / 1h);
    return DaysAgo(elapsed / 24h);
}

}  // namespace plinth::inline framework
