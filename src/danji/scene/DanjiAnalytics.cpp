/*
 * Records usage events for the scene, from opening it to entering a unit, by handing `RecordEvent`
 * an event type, a screen and a list of named values. The functions that send events all attach
 * the complex's id and service type. Building names are mostly read from the live selection at the
 * moment of the call, so where a caller places the call decides what the event says. Nothing is
 * stored here between calls.
 */
#include "danji/scene/DanjiAnalytics.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "data/records/ItemData.h"
#include "framework/diagnostics/AWSPinpointManager.h"

#include <fmt/format.h>

namespace plinth::danji::analytics {

using enum PinpointEventType;
using enum ScreenType;

std::string SelectedDongName(const DanjiServices& services) {
    const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong();
    return dong ? dong->DongData().meta.동 : "";
}

std::string SelectedHoName(const DanjiServices& services) {
    const Ref<DanjiHoRenderer>& ho = services.selection.SelectedHo();
    return ho ? ho->Data().meta.호 : "";
}

void SceneOpened(const DanjiServices& services) {
    RecordEvent(HS_SCREEN_VIEW, PLINTH_APT,
                {{"area_danji_id", services.danji.DanjiId()}, {"서비스구분", services.danji.ServiceType()}});
}

void DongTapped(const DanjiServices& services) {
    // Carries no building name: `SelectDanjiDongRenderer` calls this while the other titles are
    // still fading, before the building becomes the selected one. `DongViewReached` sends the name
    // later.
    RecordEvent(HS_SCREEN_CLICK, PLINTH_APT,
                {{"button_name", "동선택"},
                 {"area_danji_id", services.danji.DanjiId()},
                 {"서비스구분", services.danji.ServiceType()}});
}

void DongViewReached(const DanjiServices& services) {
    RecordEvent(HS_SCREEN_VIEW, PLINTH_APT_DONG,
                {{"area_danji_id", services.danji.DanjiId()},
                 {"서비스구분", services.danji.ServiceType()},
                 {"dong", SelectedDongName(services)}});
}

void HoTapped(const DanjiServices& services, const DanjiHoMeta& ho, const ItemData* listing) {
    // With a listing, the building name comes from the unit's own record; without one, from the
    // selection. A listing with id 123 also adds an `item_id` of "C123", while a plain unit sends
    // no `item_id` at all.
    EventAttributes attributes{{"button_name", listing ? "매물선택" : "호선택"},
                               {"area_danji_id", services.danji.DanjiId()},
                               {"서비스구분", services.danji.ServiceType()},
                               {"dong", listing ? ho.동 : SelectedDongName(services)},
                               {"ho", ho.호}};
    if (listing)
        attributes.push_back({"item_id", fmt::format("C{}", listing->id)});
    RecordEvent(HS_SCREEN_CLICK, PLINTH_APT_DONG, attributes);
}

void HoModelLoad(const DanjiServices& services, const char* step, const std::string& visitState,
                 const DanjiHoMeta& ho) {
    // The unit is a parameter because `EnterHo` sends the first step before the selection holds
    // it, and the last after the selection may have dropped it again. The building must still be
    // selected.
    RecordEvent(HS_CONTENT_IMPRESSION, PLINTH_APT_HO,
                {{"item_category", "아파트"},
                 {"dialog_name", step},
                 {"section_name", "평면도뷰"},
                 {"status", visitState},
                 {"area_danji_id", services.danji.DanjiId()},
                 {"dong", SelectedDongName(services)},
                 {"ho", ho.호},
                 {"서비스구분", services.danji.ServiceType()}});
}

void NoFloorPlan(const DanjiServices& services, const char* reason, const DanjiHoMeta& ho) {
    // Takes the place of the "완료" step: `EnterHo` ends with one or the other, and `reason` tells a
    // failed download from a unit without a plan.
    RecordEvent(HS_SCREEN_VIEW, PLINTH_APT_HO,
                {{"item_category", "아파트"},
                 {"status", reason},
                 {"area_danji_id", services.danji.DanjiId()},
                 {"dong", SelectedDongName(services)},
                 {"ho", ho.호},
                 {"서비스구분", services.danji.ServiceType()}});
}

void FrameRate(const DanjiServices& services, const char* viewName, float averageFps) {
    // Filed under the complex's screen whichever view was measured; `viewName` tells them apart.
    // The average travels as text, 59.5 as "59.5".
    RecordEvent(FRAME_COUNT, PLINTH_APT,
                {{"area_danji_id", services.danji.DanjiId()},
                 {"서비스구분", services.danji.ServiceType()},
                 {"dialog_name", viewName},
                 {"status_value", fmt::to_string(averageFps)}});
}

}  // namespace plinth::danji::analytics
