#include "danji/screens/ScreenAnalytics.h"

#include "danji/DanjiManager.h"
#include "danji/scene/DanjiAnalytics.h"
#include "danji/scene/DanjiSelection.h"
#include "data/records/ItemData.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "ui/helpers/UiHelper.h"

#include <fmt/format.h>

namespace plinth::danji::analytics {

namespace {

using enum PinpointEventType;
using enum ScreenType;

EventAttributes ClickAttributes(const DanjiManager& manager, const std::string& button, const std::string& dialog) {
    EventAttributes attributes{{"button_name", button}};
    if (!dialog.empty())
        attributes.emplace_back("dialog_name", dialog);
    attributes.emplace_back("area_danji_id", manager.DanjiId());
    attributes.emplace_back("서비스구분", manager.ServiceType());
    if (manager.Selection().SelectedDong())
        attributes.emplace_back("dong", SelectedDongName(manager));
    return attributes;
}

void RecordInWindowView(const DanjiManager& manager, PinpointEventType type, EventAttributes attributes) {
    attributes.emplace_back("item_category", "아파트");
    attributes.emplace_back("area_danji_id", manager.DanjiId());
    attributes.emplace_back("dong", SelectedDongName(manager));
    attributes.emplace_back("ho", SelectedHoName(manager));
    attributes.emplace_back("서비스구분", manager.ServiceType());
    if (const ItemData* listing = manager.Selection().SelectedItem())
        attributes.emplace_back("item_id", fmt::format("C{}", listing->id));
    RecordEvent(type, PLINTH_WINDOOW_VIEW, attributes);
}

/// Counts as a click on the listing's screen when the unit was entered through one, else on the unit's.
void RecordUnitClick(const DanjiManager& manager, const char* button, const EventAttributes& extra) {
    EventAttributes attributes{{"button_name", button},
                               {"dong", SelectedDongName(manager)},
                               {"ho", SelectedHoName(manager)},
                               {"area_danji_id", manager.DanjiId()},
                               {"서비스구분", manager.ServiceType()}};
    attributes.insert(attributes.end(), extra.begin(), extra.end());

    const ItemData* listing = manager.Selection().SelectedItem();
    if (listing) {
        attributes.emplace_back("item_id", std::to_string(listing->id));
        attributes.emplace_back("status_value", UiHelper::ConvertItemDataStatusTypeString(listing->_statusType));
    }
    RecordEvent(HS_SCREEN_CLICK, listing ? PLINTH_APT_ITEM : PLINTH_APT_HO, attributes);
}

}  // namespace

void FilterClicked(const DanjiManager& manager, const std::string& button, const std::string& dialog,
                   const EventAttributes& extra) {
    EventAttributes attributes = ClickAttributes(manager, button, dialog);
    attributes.insert(attributes.end(), extra.begin(), extra.end());
    RecordEvent(HS_SCREEN_CLICK, manager.Selection().SelectedDong() ? PLINTH_APT_DONG : PLINTH_APT, attributes);
}

void PanelChoiceClicked(const DanjiManager& manager, const std::string& button, const std::string& dialog) {
    RecordEvent(HS_SCREEN_CLICK, PLINTH_APT_DONG, ClickAttributes(manager, button, dialog));
}

void WindowViewReached(const DanjiManager& manager) {
    RecordInWindowView(manager, HS_SCREEN_VIEW, {});
}

void WindowViewClicked(const DanjiManager& manager, const std::string& button) {
    RecordInWindowView(manager, HS_SCREEN_CLICK, {{"button_name", button}});
}

void WindowTagClicked(const DanjiManager& manager) {
    RecordUnitClick(manager, "전경뷰", {});
}

void SheetExpanded(const DanjiManager& manager, const std::string& appsflyerId) {
    RecordUnitClick(manager, "매물정보", {{"apps_flyer_id", appsflyerId}});
}

}  // namespace plinth::danji::analytics
