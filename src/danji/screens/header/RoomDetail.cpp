/*
 * Fetches the selected unit's detail and keeps it, so that a change of area unit or debug mode can
 * rebuild the texts without another request. Load clears the old detail first, and Fetch fills in
 * the new one when the reply comes.
 */
#include "danji/screens/header/RoomDetail.h"

#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/screens/header/HeaderTexts.h"
#include "data/rest/NetworkManager.h"
#include "framework/diagnostics/Logger.h"
#include "ui/core/WidgetOwner.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

void RoomDetail::Load() {
    // Stopped before the reset, so that an earlier unit's reply cannot fill the detail again.
    request.StopAll();
    detail.reset();
    UpdateTexts();
    if (const Ref<DanjiHoRenderer>& ho = services.selection.SelectedHo())
        request.Run(Fetch(ho->Data().meta.ho_id));
}

Task<> RoomDetail::Fetch(int hoId) {
    try {
        const auto reply = co_await services.network.DanjiAPI.GetHoDetailInfo(std::to_string(hoId));
        // An unsuccessful reply leaves the detail empty, as an exception does, and the dashes
        // stay.
        if (reply.success)
            detail = reply.data;
    } catch (const std::exception& error) {
        Logger("RoomDetail").WriteDebug("No room-type detail: {}", error.what());
    }
    UpdateTexts();
}

void RoomDetail::UpdateTexts() {
    RoomDetailTexts texts = detail ? DescribeRoom(*detail, UiHelper::State().Pyeong) : RoomDetailTexts();
    // The placeholders are never amended, as there is no detail to pass.
    if (detail)
        amend(*detail, texts);

    screen.SetText("AreaName", texts.areaName);
    screen.SetText("ho_detail_area", texts.area);
    screen.SetText("ho_detail_room_count", texts.roomCount);
    screen.SetText("ho_detail_structure", texts.structure);
}

}  // namespace plinth::danji
