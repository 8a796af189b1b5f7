/*
 * Counts the listings that match a query, and looks up room types among those that the interface
 * state has enabled.
 */
#include "danji/core/ListingFilter.h"

#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

bool HasTradeType(const ItemData& item, std::span<const std::string> tradeTypes) {
    // `_tranType` is an index into `TranTypeAll`, so 1 compares as "charter"; `at` throws for a
    // value outside 0 to 2.
    return std::ranges::count(tradeTypes, TranTypeAll.at(int(item._tranType))) > 0;
}

const RoomTypeData* FindEnabledRoomType(int roomTypeId) {
    const std::vector<RoomTypeData>& enabled = UiHelper::State().EnableRoomTypes;
    const auto found = std::ranges::find(enabled, roomTypeId, &RoomTypeData::roomTypeId);
    // Points into the interface state's own list, so it must not be kept across a change of that
    // list.
    return found == enabled.end() ? nullptr : &*found;
}

int CountListings(std::span<const ItemData> items, const ListingQuery& query) {
    return int(std::ranges::count_if(items, [&](const ItemData& item) {
        return item.IsTradable() && (!query.building || item.areaBuildingId == *query.building) &&
               HasTradeType(item, query.tradeTypes) &&
               (query.roomTypes.empty() || std::ranges::count(query.roomTypes, item.danjiRoomTypeId) > 0);
    }));
}

}  // namespace plinth::danji
