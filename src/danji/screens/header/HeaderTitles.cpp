/*
 * Derives the title and subtitle from the current selection, the view and the shared filter state.
 * Nothing is cached, so a caller must ask again after any of these change. The present and the
 * next title sit in separate texts, which lets both be on screen during a flight.
 */
#include "danji/screens/header/HeaderTitles.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/DanjiServices.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/screens/header/HeaderTexts.h"
#include "data/records/Danji.h"
#include "engine/canvas/text/RichText.h"
#include "ui/core/WidgetOwner.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

void HeaderTitles::ShowCurrent(DanjiCameraState state) {
    // Once the floor plan is reached, the title is the building's again.
    const DanjiCameraState titled = state == DanjiCameraState::HoDetail ? DanjiCameraState::DongView : state;
    header.SetText("Text", LiteralText(HeaderTextByCameraState(titled)));
    UpdateSubtitle();
}

void HeaderTitles::ShowNext(DanjiCameraState state) {
    // Takes the state as it is, so a flight to the floor plan can announce the unit, while
    // ShowCurrent goes back to the building's name on arrival.
    header.SetText("NextText", LiteralText(HeaderTextByCameraState(state)));
}

void HeaderTitles::UpdateSubtitle() {
    const UiState& state = UiHelper::State();
    header.SetText("sys_type_txt",
                   state.AllRoomType
                       ? AllTypesSubtitle(CountHouseholds(), services.danji.Complex().Data.roomTypes.size())
                       : FilteredSubtitle(CountHouseholds(), state.EnableRoomTypes, state.Pyeong));
}

std::string HeaderTitles::HeaderTextByCameraState(DanjiCameraState state) const {
    const std::string& complexName = services.danji.Complex().Data.danjiName;
    // The comparisons here and below rely on the order of the DanjiCameraState values. Without a
    // selected building the complex's name is used in every view.
    if (!services.selection.SelectedDong() || state <= DanjiCameraState::DanjiView)
        return complexName;

    const std::string& dongName = services.selection.SelectedDong()->BuildingData().meta.동;
    const Ref<DanjiHoRenderer>& ho = services.selection.SelectedHo();
    // From HoDetail on, a selected unit gives building and unit; otherwise it is complex and
    // building.
    return ho && state >= DanjiCameraState::HoDetail ? dongName + " " + ho->Data().meta.호
                                                     : complexName + " " + dongName;
}

// With a building selected, the building counts its own units of the enabled types; without one,
// the types' household figures are added up.
int HeaderTitles::CountHouseholds() const {
    std::vector<int> ids;
    double inComplex = 0;
    for (const RoomTypeData& type : UiHelper::State().EnableRoomTypes) {
        ids.push_back(type.roomTypeId);
        // Types without a positive id add nothing to the sum for the complex, though their ids are
        // still in the list for the building.
        inComplex += type.roomTypeId > 0 ? type.세대수 : 0;
    }
    const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong();
    // Rounding the sum, not each figure, keeps fractions from adding up to an error.
    return dong ? dong->GetHoCountByRoomTypes(ids) : RoundToInt(inComplex);
}

}  // namespace plinth::danji
