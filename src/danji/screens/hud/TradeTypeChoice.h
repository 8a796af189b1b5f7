#pragma once

#include "danji/core/ListingFilter.h"

#include <array>
#include <bitset>

namespace plinth::danji {

struct DanjiServices;

/// A trade type as the filters offer it.
struct TradeOption {
    /// A value of `ItemData::tranType`, which also begins the names of its buttons.
    const char* key;
    const char* label;
    const char* titleKey;
};

constexpr std::array<TradeOption, 3> TradeOptions{{{"trade", "매매", "$str_SaleTypePopup_125"},
                                                   {"charter", "전세", "$str_SaleTypePopup_126"},
                                                   {"rental", "월세", "$str_SaleTypePopup_127"}}};

/// In the order of `TradeOptions`.
using TradeCounts = std::array<int, TradeOptions.size()>;

/// The open listings in the selected building, or in the whole complex, of the room types that are shown.
TradeCounts CountByTradeType(const DanjiServices& services);

/// The chosen `TradeOptions`. Choosing none, or every one, is the choice "all".
class TradeTypeChoice {
public:
    bool IsAll() const { return chosen.none(); }
    bool IsChosen(std::size_t option) const { return chosen.test(option); }
    bool IsOnlyChoice(std::size_t option) const { return IsChosen(option) && chosen.count() == 1; }
    void Toggle(std::size_t option);

    /// "매물전체", or such as "매매/전세".
    std::string Text() const;
    TradeTypes Values() const;
    int Count(const TradeCounts& counts) const;
    /// Such as "매매/전세 12개 매물보기".
    std::string ConfirmText(const TradeCounts& counts) const;

    /// Makes it the scene's filter.
    void Announce() const;

private:
    bool Passes(std::size_t option) const { return IsAll() || IsChosen(option); }

    std::bitset<TradeOptions.size()> chosen;
};

}  // namespace plinth::danji
