#pragma once

#include "data/records/Danji.h"

#include <span>

namespace plinth::danji {

/// Values of `ItemData::tranType`.
using TradeTypes = std::vector<std::string>;
inline const TradeTypes TranTypeAll{"trade", "charter", "rental"};

bool HasTradeType(const ItemData& item, std::span<const std::string> tradeTypes);

/// Null unless the room-type filter lets it through.
const RoomTypeData* FindEnabledRoomType(int roomTypeId);

/// Which open listings to count.
struct ListingQuery {
    /// By default, every building.
    std::optional<BuildingId> building;
    /// Empty lets none through.
    TradeTypes tradeTypes = TranTypeAll;
    /// Empty lets all through.
    std::vector<int> roomTypes;
};

int CountListings(std::span<const ItemData> items, const ListingQuery& query);

}  // namespace plinth::danji
