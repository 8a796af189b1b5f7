#pragma once

#include "data/records/DanjiData.h"
#include "data/records/Polygon.h"

namespace plinth::inline data {

/// A listing. Amounts are in units of 10,000 won.
struct ItemData {
    enum class TranType { Trade, Charter, Rental };
    enum class StatusType { Open, Close, Cancel, AdminCancel, Defeaasance };

    int id = 0;
    std::string tranType;  ///< "trade", "charter" or "rental".
    std::string status;
    int deposit = 0;
    int rent = 0;
    int areaDanjiId = 0;
    BuildingId areaBuildingId = 0;
    int roomId = 0;
    int areaHoId = 0;
    BuildingId buildingId = 0;
    int danjiRoomTypeId = 0;
    std::string danjiRoomTypeName;
    std::string hoPolygonBase64;
    std::string thumbnail;
    bool hasVr = false;

    TranType _tranType = TranType::Trade;
    StatusType _statusType = StatusType::Open;
    Polygon Coordinates;

    /// Decodes the footprint, the trade type and the status.
    void Prepare();

    bool IsTradable() const { return _statusType == StatusType::Open; }
    bool IsClosed() const { return _statusType == StatusType::Close; }
    bool IsWithdraw() const { return _statusType == StatusType::Cancel; }
};

/// The body of a request for listings.
struct DanjiItemIds {
    std::vector<int> itemIds;
};

}  // namespace plinth::inline data
