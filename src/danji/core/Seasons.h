#pragma once

namespace plinth::danji {

/// Spring, summer, autumn and winter.
enum class Seasons { 봄, 여름, 가을, 겨울 };
constexpr int SeasonCount = 4;

Seasons SeasonOfDay(int dayOfYear);
/// The day of the year that stands for a season.
int DefaultDays(Seasons season);

}  // namespace plinth::danji
