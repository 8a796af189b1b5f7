#pragma once

#include "data/records/DanjiData.h"
#include "data/records/ItemDetailData.h"

namespace plinth::inline data {

/// A past listing and what it was traded for. Amounts are in units of 10,000 won.
struct ItemHistoryItem {
    int itemId = 0;
    std::string tranType;
    int itemDeposit = 0;
    int itemRent = 0;
    std::optional<int> tranCompleteDeposit;
    std::optional<int> tranCompleteRent;
    std::string status;
    int buildingFloor = 0;
    std::string groupedItemFloor;
    std::string moveinType;
    std::string moveinMemo;
    std::string moveinDate;
    std::string depositStr;
    std::string rentStr;
    std::string description;
    std::string mediationType;
    std::string checkedAt;
};

/// The latest listing of a unit.
struct ItemHistory {
    std::optional<ItemHistoryItem> item;
    std::optional<ItemAgent> agent;
};

/// A unit's address and trading history.
struct DanjiHoInfoData {
    std::string dong;
    std::string ho;
    std::string areaDanjiId;
    std::string areaDanjiName;
    std::string 서비스구분;  ///< Service type.
    std::optional<ItemHistory> itemHistory;
};

/// Presale prices.
struct SellPrice {
    std::optional<int> ho분양가;         ///< Of the unit.
    std::optional<int> averageHo분양가;  ///< Of the average unit.
    std::optional<int> roomType분양가;   ///< Of the room type.
    std::optional<int> pyeongPrice;
};

/// What the floor-plan view tells about a unit and its room type.
struct DanjiHoDetailData {
    int roomTypeId = 0;
    std::string name;
    Area 공급면적;  ///< Supply area.
    Area 전용면적;  ///< Exclusive area.
    RoomTypeTitle roomTypeTitle;
    std::optional<int> 방수;    ///< Number of rooms.
    std::optional<int> 욕실수;  ///< Number of bathrooms.
    std::string 현관구조;       ///< Entrance structure.
    SellPrice 분양가;
    std::string 방향;          ///< Facing.
    std::string 유형;          ///< Building type.
    std::string 거래가능시점;  ///< When it can be traded.
    int 세대수 = 0;            ///< Number of units of the room type.
    std::string 대지권비율;    ///< Land-right ratio.
};

}  // namespace plinth::inline data
