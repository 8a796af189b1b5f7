#pragma once

#include <string>

namespace plinth::danji {

/// A time of day on the twelve-hour clock, with two digits each. Midnight is 00 AM and noon 12 PM.
struct ClockTexts {
    /// `hours` runs from 0 to 24.
    static ClockTexts Of(int hours, int minutes);

    /// "PM 01 : 07".
    std::string Label() const { return meridiem + " " + hours + " : " + minutes; }

    std::string hours, minutes, meridiem;
};

}  // namespace plinth::danji
