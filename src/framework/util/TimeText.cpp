/*
 * Writes times as UTC text and reads them back from one strict form. FormatUtc adds the date to
 * what FormatTimeOfDay gives, with seven fraction digits, so its output does not fit ParseUtc,
 * which takes exactly three.
 */
#include "framework/util/TimeText.h"

#include "framework/util/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace plinth::inline framework {

using namespace std::chrono;

std::string FormatUtc(WallTime time) {
    const year_month_day date{floor<days>(time)};
    return fmt::format("{:04}-{:02}-{:02}T{}Z", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       FormatTimeOfDay(time, 7));
}

std::string FormatTimeOfDay(WallTime time, int fractionDigits) {
    // Rounding down rather than towards zero keeps the time of day positive before 1970: one
    // second before the epoch is 23:59:59 of the previous day.
    const hh_mm_ss<nanoseconds> clock{time - floor<days>(time)};
    // Padding to nine digits keeps leading zeros, so 5 ms is ".005000000" and two digits of it are
    // ".00".
    const std::string fraction = fmt::format(".{:09}", clock.subseconds().count());
    return fmt::format("{:02}:{:02}:{:02}{}", clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       fractionDigits > 0 ? fraction.substr(0, 1 + fractionDigits) : "");
}

sys_time<milliseconds> ParseUtc(std::string_view text) {
    constexpr std::string_view Form = "0000-00-00T00:00:00.000Z";
    // A 0 in the form stands for any digit; other characters must match exactly.
    const auto fits = [](char given, char form) { return form == '0' ? given >= '0' && given <= '9' : given == form; };
    const auto field = [&](std::size_t at, std::size_t length) { return *ParseNumber<int>(text.substr(at, length)); };

    // Once the shape fits, each field consists of digits, so dereferencing the parsed number in
    // `field` holds.
    if (std::ranges::equal(text, Form, fits)) {
        const year_month_day date = year(field(0, 4)) / field(5, 2) / field(8, 2);
        const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
        // The shape alone would admit 30 February or hour 24.
        if (date.ok() && hour < 24 && minute < 60 && second < 60)
            return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(field(20, 3));
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a UTC time", text));
}

}  // namespace plinth::inline framework
