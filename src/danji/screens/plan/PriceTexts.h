#pragma once

#include "data/records/Prices.h"

#include <string>

namespace plinth::danji {

/// What the price card says about a unit.
struct PriceTexts {
    std::string title = "정보없음";
    std::string explanation;
    /// There is a price, so the explanation can be opened.
    bool known = false;
};

// Both take null for a unit without a record.
PriceTexts DescribeMarketPrice(const DanjiHoPrice* price);
PriceTexts DescribePresalePrice(const DanjiHoPresalePrice* price, const std::string& unitName);

}  // namespace plinth::danji
