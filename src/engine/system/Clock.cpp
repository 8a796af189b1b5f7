/*
 * Reads real time and the time zone from the system, and derives the stepped clock's wall time
 * from its elapsed seconds.
 */
#include "engine/system/Clock.h"

#include <ctime>

namespace plinth::inline engine {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Worked out for the present moment, so it includes daylight saving time while that is in
    // force.
    return std::chrono::seconds(local.tm_gmtoff);
}

WallTime FixedStepClock::Utc() const {
    return start + std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(elapsed));
}

}  // namespace plinth::inline engine
