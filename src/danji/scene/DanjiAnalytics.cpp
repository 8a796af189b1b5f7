#include "danji/scene/DanjiAnalytics.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/scene/DanjiSelection.h"
#include "data/records/ItemData.h"
#include "framework/diagnostics/AWSPinpointManager.h"

#include <fmt/format.h>

namespace plinth::danji::analytics {

using enum PinpointEventType;
using enum ScreenType;

std::string SelectedDongName(const DanjiManager& manager) {
    const Ref<DanjiDongRenderer>& dong = manager.Selection().SelectedDong();
    return dong ? dong->DongData().meta.동 : "";
}

std::string SelectedHoName(const DanjiManager& manager) {
    const Ref<DanjiHoRenderer>& ho = manager.Selection().SelectedHo();
    return ho ? ho->Data().meta.호 : "";
}

void SceneOpened(const DanjiManager& manager) {
    RecordEvent(HS_SCREEN_VIEW, PLINTH_APT,
                {{"area_danji_id", manager.DanjiId()}, {"서비스구분", manager.ServiceType()}});
}

void DongTapped(const DanjiManager& manager) {
    RecordEvent(
        HS_SCREEN_CLICK, PLINTH_APT,
        {{"button_name", "동선택"}, {"area_danji_id", manager.DanjiId()}, {"서비스구분", manager.ServiceType()}});
}

void DongViewReached(const DanjiManager& manager) {
    RecordEvent(HS_SCREEN_VIEW, PLINTH_APT_DONG,
                {{"area_danji_id", manager.DanjiId()},
                 {"서비스구분", manager.ServiceType()},
                 {"dong", SelectedDongName(manager)}});
}

void HoTapped(const DanjiManager& manager, const DanjiHoMeta& ho, const ItemData* listing) {
    EventAttributes attributes{{"button_name", listing ? "매물선택" : "호선택"},
                               {"area_danji_id", manager.DanjiId()},
                               {"서비스구분", manager.ServiceType()},
                               {"dong", listing ? ho.동 : SelectedDongName(manager)},
                               {"ho", ho.호}};
    if (listing)
        attributes.push_back({"item_id", fmt::format("C{}", listing->id)});
    RecordEvent(HS_SCREEN_CLICK, PLINTH_APT_DONG, attributes);
}

void HoModelLoad(const DanjiManager& manager, const char* step, const std::string& visitState, const DanjiHoMeta& ho) {
    RecordEvent(HS_CONTENT_IMPRESSION, PLINTH_APT_HO,
                {{"item_category", "아파트"},
                 {"dialog_name", step},
                 {"section_name", "평면도뷰"},
                 {"status", visitState},
                 {"area_danji_id", manager.DanjiId()},
                 {"dong", SelectedDongName(manager)},
                 {"ho", ho.호},
                 {"서비스구분", manager.ServiceType()}});
}

void NoFloorPlan(const DanjiManager& manager, const char* reason, const DanjiHoMeta& ho) {
    RecordEvent(HS_SCREEN_VIEW, PLINTH_APT_HO,
                {{"item_category", "아파트"},
                 {"status", reason},
                 {"area_danji_id", manager.DanjiId()},
                 {"dong", SelectedDongName(manager)},
                 {"ho", ho.호},
                 {"서비스구분", manager.ServiceType()}});
}

void FrameRate(const DanjiManager& manager, const char* viewName, float averageFps) {
    RecordEvent(FRAME_COUNT, PLINTH_APT,
                {{"area_danji_id", manager.DanjiId()},
                 {"서비스구분", manager.ServiceType()},
                 {"dialog_name", viewName},
                 {"status_value", fmt::to_string(averageFps)}});
}

}  // namespace plinth::danji::analytics
