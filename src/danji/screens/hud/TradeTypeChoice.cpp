/*
 * Counts the open listings per trade type and turns a set of chosen types into the filter's text,
 * values and totals. An empty set stands for "all" throughout, so with nothing chosen each option
 * passes. Counts and bits share the index order of `TradeOptions`, which is what ties a number to
 * its type.
 */
#include "danji/screens/hud/TradeTypeChoice.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "ui/helpers/UiState.h"

#include <fmt/format.h>

namespace plinth::danji {

TradeCounts CountByTradeType(const DanjiServices& services) {
    ListingQuery query;
    if (const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong())
        query.building = dong->Id();
    for (const RoomTypeData& type : UiHelper::State().EnableRoomTypes)
        query.roomTypes.push_back(type.roomTypeId);

    // Building and room types stay the same for the three passes; `tradeTypes` is replaced in
    // each, so a count covers one type alone.
    TradeCounts counts;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        query.tradeTypes = {TradeOptions[i].key};
        counts[i] = CountListings(services.danji.Complex().Items, query);
    }
    return counts;
}

// With 매매 and 전세 chosen, flipping 월세 sets all three bits and the reset empties them. "All" thus
// has a single form, and `IsAll` can simply test for none.
void TradeTypeChoice::Toggle(std::size_t option) {
    if (chosen.flip(option).all())
        chosen.reset();
}

std::string TradeTypeChoice::Text() const {
    std::string text;
    for (std::size_t i = 0; i < TradeOptions.size(); ++i)
        if (IsChosen(i))
            text += fmt::format("{}{}", text.empty() ? "" : "/", TradeOptions[i].label);
    return IsAll() ? "매물전체" : text;
}

TradeTypes TradeTypeChoice::Values() const {
    TradeTypes values;
    for (std::size_t i = 0; i < TradeOptions.size(); ++i)
        if (Passes(i))
            values.emplace_back(TradeOptions[i].key);
    return values;
}

// With counts {5, 3, 2}, no choice gives 10, and 매매 with 전세 gives 8.
int TradeTypeChoice::Count(const TradeCounts& counts) const {
    int total = 0;
    for (std::size_t i = 0; i < counts.size(); ++i)
        total += Passes(i) ? counts[i] : 0;
    return total;
}

std::string TradeTypeChoice::ConfirmText(const TradeCounts& counts) const {
    const std::string types = IsAll() ? "전체" : Text();
    return fmt::format("{} {}개 매물보기{}", types, Count(counts), types == "매매/월세" ? " " : "");
}

// With no choice the values still list all three keys; the last argument tells listeners that
// nothing is narrowed.
void TradeTypeChoice::Announce() const {
    UiHelper::State().TradeTypeFilterChange(Text(), Values(), !IsAll());
}

}  // namespace plinth::danji
