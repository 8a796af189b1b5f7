/*
 * Builds the attributes of usage events and records them under the screen they belong to. Three
 * private helpers do the shared work: one for clicks on filters and panel choices, one for the
 * window view, and one for clicks that concern a unit. The public functions add a button name or
 * extra attributes and pass them on. The selection is read at the moment of the call, so an event
 * must be recorded before the selection changes.
 */
#include "danji/screens/ScreenAnalytics.h"

#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/scene/DanjiAnalytics.h"
#include "data/records/ItemData.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "ui/helpers/UiHelper.h"

#include <fmt/format.h>

namespace plinth::danji::analytics {

namespace {

using enum PinpointEventType;
using enum ScreenType;

// The dialog and building are left out entirely when there are none, rather than sent as empty
// values.
EventAttributes ClickAttributes(const DanjiServices& services, const std::string& button, const std::string& dialog) {
    EventAttributes attributes{{"button_name", button}};
    if (!dialog.empty())
        attributes.emplace_back("dialog_name", dialog);
    attributes.emplace_back("area_danji_id", services.danji.DanjiId());
    attributes.emplace_back("서비스구분", services.danji.ServiceType());
    if (services.selection.SelectedDong())
        attributes.emplace_back("dong", SelectedDongName(services));
    return attributes;
}

// `attributes` is taken by value, so the caller's own entries, such as the button name, come first
// and the common ones are appended to the copy.
void RecordInWindowView(const DanjiServices& services, PinpointEventType type, EventAttributes attributes) {
    attributes.emplace_back("item_category", "아파트");
    attributes.emplace_back("area_danji_id", services.danji.DanjiId());
    attributes.emplace_back("dong", SelectedDongName(services));
    attributes.emplace_back("ho", SelectedHoName(services));
    attributes.emplace_back("서비스구분", services.danji.ServiceType());
    // The id carries a prefix here, so listing 42 is sent as `C42`, whereas `RecordUnitClick`
    // sends plain `42`.
    if (const ItemData* listing = services.selection.SelectedItem())
        attributes.emplace_back("item_id", fmt::format("C{}", listing->id));
    RecordEvent(type, PLINTH_WINDOOW_VIEW, attributes);
}

/// Counts as a click on the listing's screen when the unit was entered through one, else on the unit's.
void RecordUnitClick(const DanjiServices& services, const char* button, const EventAttributes& extra) {
    EventAttributes attributes{{"button_name", button},
                               {"dong", SelectedDongName(services)},
                               {"ho", SelectedHoName(services)},
                               {"area_danji_id", services.danji.DanjiId()},
                               {"서비스구분", services.danji.ServiceType()}};
    attributes.insert(attributes.end(), extra.begin(), extra.end());

    const ItemData* listing = services.selection.SelectedItem();
    // The same pointer decides both the extra attributes and the screen below, so an event on the
    // listing's screen has its id and status.
    if (listing) {
        attributes.emplace_back("item_id", std::to_string(listing->id));
        attributes.emplace_back("status_value", UiHelper::ConvertItemDataStatusTypeString(listing->_statusType));
    }
    RecordEvent(HS_SCREEN_CLICK, listing ? PLINTH_APT_ITEM : PLINTH_APT_HO, attributes);
}

}  // namespace

void FilterClicked(const DanjiServices& services, const std::string& button, const std::string& dialog,
                   const EventAttributes& extra) {
    EventAttributes attributes = ClickAttributes(services, button, dialog);
    attributes.insert(attributes.end(), extra.begin(), extra.end());
    // The screen depends on the selection: with a building selected the click counts for the
    // building view, otherwise for the complex.
    RecordEvent(HS_SCREEN_CLICK, services.selection.SelectedDong() ? PLINTH_APT_DONG : PLINTH_APT, attributes);
}

// Unlike `FilterClicked`, this records the building's screen whatever is selected.
void PanelChoiceClicked(const DanjiServices& services, const std::string& button, const std::string& dialog) {
    RecordEvent(HS_SCREEN_CLICK, PLINTH_APT_DONG, ClickAttributes(services, button, dialog));
}

// A view event rather than a click, so it has no button name.
void WindowViewReached(const DanjiServices& services) {
    RecordInWindowView(services, HS_SCREEN_VIEW, {});
}

void WindowViewClicked(const DanjiServices& services, const std::string& button) {
    RecordInWindowView(services, HS_SCREEN_CLICK, {{"button_name", button}});
}

// Goes through `RecordUnitClick`, so it counts for the unit's or listing's screen and not for the
// window view.
void WindowTagClicked(const DanjiServices& services) {
    RecordUnitClick(services, "전경뷰", {});
}

void SheetExpanded(const DanjiServices& services, const std::string& appsflyerId) {
    RecordUnitClick(services, "매물정보", {{"apps_flyer_id", appsflyerId}});
}

}  // namespace plinth::danji::analytics
