/*
 * Turns days of the year into seasons and back through one table in the order of the enum.
 */
#include "danji/core/Seasons.h"

#include <array>

namespace plinth::danji {

namespace {

struct SeasonFacts {
    int firstDay, presetDay;
};

constexpr std::array<SeasonFacts, SeasonCount> Facts{{{60, 105}, {152, 196}, {244, 288}, {334, 15}}};

}  // namespace

Seasons SeasonOfDay(int dayOfYear) {
    // Runs from the latest start backwards: day 200 is before 334 and 244 but past 152, so it is
    // summer.
    for (int season = SeasonCount - 1; season >= 0; --season)
        if (dayOfYear >= Facts[season].firstDay)
            return Seasons(season);
    // Days 1 to 59 belong to the winter that began on day 334.
    return Seasons::겨울;
}

int DefaultDays(Seasons season) {
    return Facts.at(int(season)).presetDay;
}

}  // namespace plinth::danji
