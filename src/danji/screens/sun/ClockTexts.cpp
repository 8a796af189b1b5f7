/*
 * Formats a time of the 24-hour clock for a twelve-hour display.
 */
#include "danji/screens/sun/ClockTexts.h"

#include <fmt/format.h>

namespace plinth::danji {

ClockTexts ClockTexts::Of(int hours, int minutes) {
    // 24 wraps to 0, so it gives 00 AM, while 13 gives 01 PM.
    const int hour = hours % 24;
    return {fmt::format("{:02}", hour > 12 ? hour - 12 : hour), fmt::format("{:02}", minutes), hour < 12 ? "AM" : "PM"};
}

}  // namespace plinth::danji
