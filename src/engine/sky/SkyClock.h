#pragma once

#include <array>
#include <chrono>
#include <limits>

namespace plinth::inline engine {

class Fields;

/// Whether a clock stands or runs round and round through its day.
enum class TimeProgress { Stopped, Running };
constexpr auto EnumNames(TimeProgress) {
    return std::array{"Stopped", "Running"};
}

/// The local date and time at a site.
struct SkyClock {
    static constexpr int MinutesPerDay = 24 * 60;

    int Hour() const { return int(minuteOfDay) / 60; }
    int Minute() const { return int(minuteOfDay) % 60; }
    /// These wrap round within the day.
    void SetHour(int hour) { SetTime(hour, Minute()); }
    void SetMinute(int minute) { SetTime(Hour(), minute); }
    void SetTime(int hour, double minute);

    /// Sets the date and the time, with the minute at 0.
    void SetDateTime(int year, int month, int dayOfMonth, int hour);

    /// Moves on by `seconds` of frame time if running, by at most `maxStepMinutes`. The date stays.
    void Advance(float seconds);
    /// The moment at which this clock's day shows a time.
    std::chrono::sys_seconds UtcAt(double localMinuteOfDay) const;

    void Describe(Fields& fields);

    int year = 2025;
    /// 1 is 1 January.
    int day = 105;
    /// From 0 up to `MinutesPerDay`.
    double minuteOfDay = 12.5 * 60;
    TimeProgress progress = TimeProgress::Stopped;
    float secondsPerDay = 48;
    /// Below 60, whoever reads the hour each frame sees every hour go by, however fast the clock runs and however
    /// long a frame takes.
    double maxStepMinutes = std::numeric_limits<double>::infinity();

    /// In degrees north and east, and in hours.
    double latitude = 37.5;
    double longitude = 127;
    double utcOffset = 9;
};

}  // namespace plinth::inline engine
