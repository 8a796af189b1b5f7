#pragma once

#include "data/records/DanjiHoData.h"
#include "data/records/Prices.h"

namespace plinth::danji {

/// What a unit's panel says.
struct PanelText {
    std::string title;
    /// The second line; empty for none.
    std::string info;
    /// Whether that line is an amount, rather than the reason why there is none.
    bool isPrice = false;
};

/// The text for a unit's entry in a list of prices, which is null if it has none. None leaves the panel as it is.
std::optional<PanelText> PriceText(const DanjiHoData& unit, const DanjiHoPrice* price);
std::optional<PanelText> PriceText(const DanjiHoData& unit, const DanjiHoPublicPrice* price);
std::optional<PanelText> PriceText(const DanjiHoData& unit, const DanjiHoPresalePrice* price);

}  // namespace plinth::danji
