/*
 * Holds a local date and minute of the day, and converts them to UTC. Changes of time go through
 * SetTime, which wraps within the day and leaves the date alone.
 */
#include "engine/sky/SkyClock.h"

#include "engine/assets/Fields.h"

#include <fmt/format.h>
#include <stdexcept>

namespace plinth::inline engine {

void SkyClock::SetTime(int hour, double minute) {
    const double minutes = 60.0 * hour + minute;
    // Rounding down also wraps negative times: hour -1 is -60 minutes, which becomes 1380, or
    // 23:00.
    minuteOfDay = minutes - std::floor(minutes / MinutesPerDay) * MinutesPerDay;
}

void SkyClock::SetDateTime(int year, int month, int dayOfMonth, int hour) {
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(dayOfMonth)};
    // Checked before any field is written, so a refused date leaves the clock as it was.
    if (!date.ok())
        throw std::invalid_argument(fmt::format("There is no day {}-{:02}-{:02}", year, month, dayOfMonth));
    const std::chrono::sys_days newYear = std::chrono::year(year) / 1 / 1;
    this->year = year;
    // Counted from 1, so 1 February is day 32.
    day = int((std::chrono::sys_days(date) - newYear).count()) + 1;
    SetTime(hour, 0);
}

void SkyClock::Advance(float seconds) {
    // The limit applies to the step, before wrapping. At 48 seconds a day, a frame of 0.1 seconds
    // moves 3 minutes.
    if (progress == TimeProgress::Running && secondsPerDay > 0 && seconds > 0)
        SetTime(0, minuteOfDay + std::min(double(seconds) / secondsPerDay * MinutesPerDay, maxStepMinutes));
}

std::chrono::sys_seconds SkyClock::UtcAt(double localMinuteOfDay) const {
    const std::chrono::sys_days newYear = std::chrono::year(year) / 1 / 1;
    // With an offset of 9 hours, 12:30 is 45000 - 32400 = 12600 seconds, or 03:30 UTC. Times
    // before 09:00 come out negative and fall on the previous UTC day.
    return newYear + std::chrono::days(day - 1) +
           std::chrono::seconds(RoundToInt(60 * localMinuteOfDay - 3600 * utcOffset));
}

void SkyClock::Describe(Fields& fields) {
    fields("year", year);
    fields("day", day);
    fields.CopyOnly(minuteOfDay);
    // Takes fractions: 6.5 sets 06:30.
    fields.ReadOnly("hour", [this](const FieldValue& from) { SetTime(0, 60 * from.Number()); });
    fields("progress", progress);
    fields("secondsPerDay", secondsPerDay);
    fields("maxStepMinutes", maxStepMinutes);
    fields("latitude", latitude);
    fields("longitude", longitude);
    fields("utcOffset", utcOffset);
}

}  // namespace plinth::inline engine
