/*
 * Tests listings against the filters chosen by the user, without keeping any state.
 */
#include "danji/scene/ListingFilter.h"

#include <algorithm>

namespace plinth::danji {

// True when the two share nothing, so an empty filter gives true.
bool IsTradeTypeFilterted(const TradeTypes& filter, const TradeTypes& values) {
    return std::ranges::find_first_of(filter, values) == filter.end();
}

int CountListings(std::span<const ItemData> items, const ListingQuery& query) {
    return int(std::ranges::count_if(items, [&](const ItemData& item) {
        // No building or no room types means no restriction, but an empty set of trade types
        // matches nothing and gives 0.
        return item.IsTradable() && (!query.building || item.areaBuildingId == *query.building) &&
               std::ranges::count(query.tradeTypes, item.tranType) > 0 &&
               (query.roomTypes.empty() || std::ranges::count(query.roomTypes, item.danjiRoomTypeId) > 0);
    }));
}

}  // namespace plinth::danji
