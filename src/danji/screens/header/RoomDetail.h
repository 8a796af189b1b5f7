#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/DanjiHoInfoData.h"
#include "engine/async/TaskScope.h"

namespace plinth::inline ui {
class WidgetOwner;
}  // namespace plinth::inline ui

namespace plinth::danji {

struct RoomDetailTexts;

/// A screen's facts about the viewed unit: its area, rooms and entrance.
class RoomDetail {
public:
    /// Lets the screen add to the texts of a detail before they are shown.
    using Amend = std::function<void(const DanjiHoDetailData&, RoomDetailTexts&)>;

    RoomDetail(const DanjiServices& services, WidgetOwner& screen, Amend amend)
        : services(services), screen(screen), amend(std::move(amend)) {}

    /// Shows dashes until the selected unit's detail arrives, and for good if it does not.
    void Load();
    void Cancel() { request.StopAll(); }
    void UpdateTexts();

private:
    Task<> Fetch(int hoId);

    const DanjiServices& services;
    WidgetOwner& screen;
    Amend amend;
    std::optional<DanjiHoDetailData> detail;
    TaskScope request;
};

}  // namespace plinth::danji
