/*
 * Maps days of the year to seasons and back through one table, indexed by the season's number, so
 * its rows must keep the order of `Seasons`.
 */
#include "danji/scene/Seasons.h"

#include <array>

namespace plinth::danji {

namespace {

struct SeasonFacts {
    int firstDay, presetDay;
    const char* word;
};

constexpr std::array<SeasonFacts, SeasonCount> Facts{
    {{60, 105, "봄"}, {152, 196, "여름"}, {244, 288, "가을"}, {334, 15, "겨울"}}};

}  // namespace

Seasons SeasonOfDay(int dayOfYear) {
    // Searches from the latest start: day 100 passes over 334, 244 and 152 and stops at 60,
    // spring. Day 20 precedes them all and is still winter.
    for (int season = SeasonCount - 1; season >= 0; --season)
        if (dayOfYear >= Facts[season].firstDay)
            return Seasons(season);
    return Seasons::겨울;
}

int DefaultDays(Seasons season) {
    return Facts.at(int(season)).presetDay;
}

const char* SeasonWord(Seasons season) {
    return Facts.at(int(season)).word;
}

}  // namespace plinth::danji
