#include "danji/screens/header/HeaderTitles.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/screens/header/HeaderTexts.h"
#include "data/records/Danji.h"
#include "engine/canvas/text/RichText.h"
#include "ui/core/WidgetOwner.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

void HeaderTitles::ShowCurrent(DanjiCameraState state) {
    // Once the floor plan is reached, the title is the building's again.
    const DanjiCameraState titled = state == DanjiCameraState::HoDetail ? DanjiCameraState::DongView : state;
    header.SetText("Text", LiteralText(manager.HeaderTextByCameraState(titled)));
    UpdateSubtitle();
}

void HeaderTitles::ShowNext(DanjiCameraState state) {
    header.SetText("NextText", LiteralText(manager.HeaderTextByCameraState(state)));
}

void HeaderTitles::UpdateSubtitle() {
    const UiState& state = UiHelper::State();
    header.SetText("sys_type_txt", state.AllRoomType
                                       ? AllTypesSubtitle(CountHouseholds(), manager.Complex().Data.roomTypes.size())
                                       : FilteredSubtitle(CountHouseholds(), state.EnableRoomTypes, state.Pyeong));
}

int HeaderTitles::CountHouseholds() const {
    std::vector<int> ids;
    double inComplex = 0;
    for (const RoomTypeData& type : UiHelper::State().EnableRoomTypes) {
        ids.push_back(type.roomTypeId);
        inComplex += type.roomTypeId > 0 ? type.세대수 : 0;
    }
    const Ref<DanjiDongRenderer>& dong = manager.Selection().SelectedDong();
    return dong ? dong->GetHoCountByRoomTypes(ids) : RoundToInt(inComplex);
}

}  // namespace plinth::danji
