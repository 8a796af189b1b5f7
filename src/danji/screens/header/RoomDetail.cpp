#include "danji/screens/header/RoomDetail.h"

#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/scene/DanjiManager.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/screens/header/HeaderTexts.h"
#include "data/records/Danji.h"
#include "data/rest/NetworkManager.h"
#include "framework/diagnostics/Logger.h"
#include "ui/core/WidgetOwner.h"
#include "ui/dev/DevManager.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

std::string DebugSuffix(std::span<const RoomTypeData> roomTypes, const RoomTypeTitle& title) {
    const auto found =
        std::ranges::find_if(roomTypes, [&](const RoomTypeData& type) { return type.roomTypeTitle.m2 == title.m2; });
    return found == roomTypes.end() ? "" : fmt::format("/{}", found->roomTypeId);
}

}  // namespace

void RoomDetail::Load() {
    request.StopAll();
    detail.reset();
    UpdateTexts();
    if (const Ref<DanjiHoRenderer>& ho = services.manager.Selection().SelectedHo())
        request.Run(Fetch(ho->Data().meta.ho_id));
}

Task<> RoomDetail::Fetch(int hoId) {
    try {
        const auto reply = co_await services.network.DanjiAPI.GetHoDetailInfo(std::to_string(hoId));
        if (reply.success)
            detail = reply.data;
    } catch (const std::exception& error) {
        Logger("DanjiHeader").WriteDebug("No room-type detail: {}", error.what());
    }
    UpdateTexts();
}

void RoomDetail::UpdateTexts() {
    RoomDetailTexts texts = detail ? DescribeRoom(*detail, UiHelper::State().Pyeong) : RoomDetailTexts();
    if (detail && dev.DebugMode())
        texts.area += DebugSuffix(services.manager.Complex().Data.roomTypes, detail->roomTypeTitle);

    header.SetText("AreaName", texts.areaName);
    header.SetText("ho_detail_area", texts.area);
    header.SetText("ho_detail_room_count", texts.roomCount);
    header.SetText("ho_detail_structure", texts.structure);
}

}  // namespace plinth::danji
