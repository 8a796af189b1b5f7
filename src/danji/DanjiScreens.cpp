/*
 * Tells the UI manager how to set up each screen of the complex, and the component registry which
 * classes the screens' templates use. Registration pairs a class with a function that passes its
 * dependencies to `Construct`, so screens do not look up the manager's collaborators themselves.
 * Screens that need the same single argument share a helper; the others spell out their own
 * function.
 */
#include "danji/DanjiScreens.h"

#include "danji/DanjiManager.h"
#include "danji/core/DanjiServices.h"
#include "danji/screens/CloudIntro.h"
#include "danji/screens/DanjiUI.h"
#include "danji/screens/ItemLocationTag.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/header/Compasses.h"
#include "danji/screens/header/DanjiHeader.h"
#include "danji/screens/header/RoomTypeEntry.h"
#include "danji/screens/hud/HoInformationPopup.h"
#include "danji/screens/hud/HoRoomTypeSelect.h"
#include "danji/screens/hud/HudButtons.h"
#include "danji/screens/hud/HudInformationSelectPopup.h"
#include "danji/screens/hud/HudSaleTypeSelectPopup.h"
#include "danji/screens/hud/RoomTypeLabels.h"
#include "danji/screens/hud/SaleTypePopup.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/plan/DuplexEntry.h"
#include "danji/screens/plan/HoDetailUI.h"
#include "danji/screens/plan/HoMinimap.h"
#include "danji/screens/plan/HoPriceUI.h"
#include "danji/screens/plan/HoWindowTagButton.h"
#include "danji/screens/sun/DanjiDateController.h"
#include "danji/screens/sun/DanjiTimeController.h"
#include "danji/screens/sun/SunPoint.h"
#include "danji/screens/sun/SunTracePoints.h"
#include "danji/screens/sun/SunWidgets.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "danji/screens/web/PhoneAuthWebView.h"
#include "ui/core/UIManager.h"

namespace plinth::danji {

namespace {

/// Registers classes whose `Construct` takes the services alone.
template <class... Screens>
void RegisterWithServices(UIManager& ui, const DanjiServices& services) {
    (ui.Register<Screens>([&services](Screens& screen) { screen.Construct(services); }), ...);
}

/// Registers the screens of the sun, whose `Construct` takes the clock alone.
template <class... Screens>
void RegisterWithClock(UIManager& ui, DanjiClock& clock) {
    (ui.Register<Screens>([&clock](Screens& screen) { screen.Construct(clock); }), ...);
}

}  // namespace

// Separate from `RegisterDanjiScreens` because it needs no manager or services. These classes go
// to the component registry and get no `Construct` call here.
void RegisterScreenComponents() {
    RegisterComponents<Compass, HoRoomTypeButton, HoRoomTypeDetailButton, HudInformationSelectPopup,
                       HudSaleTypeSelectPopup>();
    RegisterComponents<CloudIntro, HoDetailInfo, HoMinimap, HoWindowTagButton, SeasonButton,
                       TimeControlSliderTimeText>();
}

// The functions below capture references, so the services, the input and dev managers and the
// complex's manager must live as long as `ui` may set up screens.
void RegisterDanjiScreens(UIManager& ui, const DanjiServices& services, InputManager& input, DevManager& dev) {
    DanjiManager& manager = services.manager;
    RegisterWithServices<DanjiUI, HoInformationPopup, HorizontalCompass, SaleTypePopup>(ui, services);
    RegisterWithServices<HoDetailWebView, HoShortsWebView, InquireUI>(ui, services);
    // The clock, views, pages and details exist from the manager's construction, so registration
    // may come before `Begin`. `LocationTag` must not be used here, as it throws until then.
    RegisterWithClock<DanjiDateController, DanjiTimeController, SunTracePoints>(ui, manager.Clock());
    ui.Register<HoRoomTypeSelect>([&](HoRoomTypeSelect& sheet) { sheet.Construct(services, manager.Selection()); });
    ui.Register<PhoneAuthWebView>([&](PhoneAuthWebView& sheet) { sheet.Construct(manager.Pages()); });
    ui.Register<HoDetailUI>([&](HoDetailUI& plan) { plan.Construct(services, manager.Views(), manager.Details()); });
    ui.Register<HoPriceUI>([&](HoPriceUI& card) { card.Construct(services, input); });
    // The camera state is passed as a function, not a value, so the header reads the current one
    // whenever it asks. Before `Begin` the answer is `None`.
    ui.Register<DanjiHeader>([&](DanjiHeader& header) {
        header.Construct(services, dev, manager.Views(), [&manager] { return manager.LastCameraState(); });
    });
    ui.Register<HudButtons>([&](HudButtons& hud) { hud.Construct(services, manager.Details(), input); });
    // The remaining classes are registered without a function, so nothing is handed to them here.
    // `ItemLocationTag` is one of them: `DanjiManager::Begin` attaches it later.
    ui.Register<DuplexEntry>();
    ui.Register<HoRoomType>();
    ui.Register<ItemLocationTag>();
    ui.Register<RoomTypeEntry>();
    ui.Register<RoomTypeEntryList>();
    ui.Register<SunPoint>();
}

}  // namespace plinth::danji
