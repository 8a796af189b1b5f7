/*
 * Chooses which of three buttons stands at the bottom of the window view and handles its click.
 * `Show` derives the page from the unit's listings, switches on the matching button and then
 * reveals the menu, at once or after loading a listing's detail. `OpenDetail` later passes that
 * detail to the web page. `Hide` cancels a load that is still under way.
 */
#include "danji/screens/UnitMenu.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/ScreenAnalytics.h"
#include "danji/screens/web/DanjiPages.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "engine/assets/Json.h"
#include "engine/canvas/text/RichText.h"
#include "framework/diagnostics/Logger.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/messaging/NativeAPI.h"
#include "ui/core/ScreenUI.h"

#include <algorithm>

namespace plinth::danji {

namespace {

constexpr const char* MenuName = "ho_detail_info_menu";
constexpr const char* ShortsButton = "open_shorts_button";
constexpr const char* WithoutVrButton = "open_ho_detail_without_vr_button";
constexpr const char* DetailButton = "open_ho_detail_button";

}  // namespace

// One closed listing is enough for `Detail`, even if another has `hasVr` set. With two open
// listings, one of them with `hasVr`, the result is `Shorts`; with neither, `ListingWithoutVr`.
UnitPage ChooseUnitPage(std::span<const ItemData* const> listings) {
    if (listings.empty() || std::ranges::any_of(listings, &ItemData::IsClosed))
        return UnitPage::Detail;
    return std::ranges::any_of(listings, &ItemData::hasVr) ? UnitPage::Shorts : UnitPage::ListingWithoutVr;
}

UnitMenu::UnitMenu(const DanjiServices& services, ScreenUI& screen) : services(services), screen(screen) {
    screen.AddButtonClickEvent(ShortsButton, [this] { OpenShorts(); });
    // Opens the same page as `OpenShorts`, but records no click.
    screen.AddButtonClickEvent(WithoutVrButton, [&services] { services.manager.Pages().OpenHoShorts(); });
    screen.AddButtonClickEvent(DetailButton, [this] { OpenDetail(); });
}

// A unit must be selected, as it is dereferenced without a test.
void UnitMenu::Show() {
    const DanjiHoRenderer& ho = *services.selection.SelectedHo();
    const UnitPage page = ChooseUnitPage(ho.ItemDatas());
    screen.SetActive(ShortsButton, page == UnitPage::Shorts);
    screen.SetActive(WithoutVrButton, page == UnitPage::ListingWithoutVr);
    screen.SetActive(DetailButton, page == UnitPage::Detail);
    screen.SetText("sys_ho_text", page == UnitPage::Detail
                                      ? LiteralText(ho.Data().meta.호) + " " + GetStringByKey("$str_DanjiUI_32")
                                      : GetStringByKey("$str_DanjiUI_31"));

    // Dropped first, so that `OpenDetail` can't pass on the detail of a unit shown earlier.
    itemDetail.reset();
    // A unit without listings of its own can still be entered through a selected listing. Its page
    // is then `Detail`, which wants that listing's detail, so the menu waits for the request.
    if (ho.ItemDatas().empty() && services.selection.SelectedItem())
        loading.Run(ShowWithItemDetail());
    else
        screen.SetActive(MenuName, true);
}

void UnitMenu::Hide() {
    // Stopping comes first because a pending load ends by showing the menu.
    loading.StopAll();
    screen.SetActive(MenuName, false);
}

// The menu appears whether or not the request succeeds; after a failure `itemDetail` stays empty
// and the page opens without it.
Task<> UnitMenu::ShowWithItemDetail() {
    const DanjiManager& manager = services.manager;
    try {
        // The refresh is forced, so a kept record of the same listing isn't reused.
        itemDetail = co_await manager.Details().GetSelectedItemDetail(true, manager.Selection().SelectedItem());
    } catch (const std::exception& error) {
        Logger("DanjiUI").WriteDebug("No listing detail: {}", error.what());
    }
    screen.SetActive(MenuName, true);
}

void UnitMenu::OpenShorts() const {
    analytics::WindowViewClicked(services, "랜선홈투어보기");
    services.manager.Pages().OpenHoShorts();
}

void UnitMenu::OpenDetail() const {
    analytics::WindowViewClicked(services, "자세히보기");
    // The click is recorded before this test, so it counts even when no unit is selected.
    const Ref<DanjiHoRenderer>& ho = services.selection.SelectedHo();
    if (!ho)
        return Logger("DanjiUI").WriteWarning("Failed open shorts, SelectedHo is null");

    // The option picks between the web view inside this app and a message that asks the React side
    // to open its own screen. Only the web view receives `itemDetail`.
    if (services.dataProvider.Options().useWebview) {
        services.ui.Open<HoDetailWebView>(
            HoDetailWebView::HoDetailWebViewParam{services.manager.Pages().GetSelectedHoWebHoInfoUrl(), itemDetail});
        return;
    }
    NativeAPI::SendMessageToReact(
        "openModal", {{"screenName", "HomeAptHoDetailScreenForPlinth"}, {"param", {{"hoId", ho->Data().meta.ho_id}}}});
}

}  // namespace plinth::danji
