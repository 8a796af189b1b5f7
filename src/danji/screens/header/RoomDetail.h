#pragma once

#include "danji/scene/DanjiServices.h"
#include "data/records/DanjiHoInfoData.h"
#include "engine/async/TaskScope.h"

namespace plinth::inline ui {
class DevManager;
class WidgetOwner;
}  // namespace plinth::inline ui

namespace plinth::danji {

/// The header's line about the viewed unit: its area, rooms and entrance.
class RoomDetail {
public:
    RoomDetail(const DanjiServices& services, const DevManager& dev, WidgetOwner& header)
        : services(services), dev(dev), header(header) {}

    /// Shows dashes until the selected unit's detail arrives, and for good if it does not.
    void Load();
    void UpdateTexts();

private:
    Task<> Fetch(int hoId);

    const DanjiServices& services;
    const DevManager& dev;
    WidgetOwner& header;
    std::optional<DanjiHoDetailData> detail;
    TaskScope request;
};

}  // namespace plinth::danji
