/*
 * Registers the complex's components and screens with the UI, giving each screen class a callback
 * that passes in what its `Construct` needs. Most screens take the services alone and go through
 * one template; the header also needs the dev manager and the HUD the input manager. Classes
 * registered without a callback get nothing here.
 */
#include "danji/screens/DanjiScreens.h"

#include "danji/scene/DanjiServices.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "danji/screens/web/PhoneAuthWebView.h"
#include "danji/screens/DanjiUI.h"
#include "danji/screens/ItemLocationTag.h"
#include "danji/screens/header/Compasses.h"
#include "danji/screens/header/DanjiHeader.h"
#include "danji/screens/header/RoomTypeEntry.h"
#include "danji/screens/hud/HoInformationPopup.h"
#include "danji/screens/hud/HoRoomTypeSelect.h"
#include "danji/screens/hud/HudButtons.h"
#include "danji/screens/hud/HudInformationSelectPopup.h"
#include "danji/screens/hud/HudSaleTypeSelectPopup.h"
#include "danji/screens/hud/SaleTypePopup.h"
#include "ui/core/UIManager.h"

namespace plinth::danji {

namespace {

/// Registers classes whose `Construct` takes the services alone.
template <class... Screens>
void RegisterWithServices(UIManager& ui, const DanjiServices& services) {
    (ui.Register<Screens>([&services](Screens& screen) { screen.Construct(services); }), ...);
}

}  // namespace

void RegisterScreenComponents() {
 RegisterComponents<Compass, HudInformationSelectPopup, HudSaleTypeSelectPopup>();
}

// The callbacks capture `services`, `input` and `dev` by reference, so these must live for as long
// as a callback may still run.
void RegisterDanjiScreens(UIManager& ui, const DanjiServices& services, InputManager& input,
                          DevManager& dev) {
RegisterWithServices<DanjiUI, HoInformationPopup, HoRoomTypeSelect, HorizontalCompass, SaleTypePopup>(ui, services);
RegisterWithServices<HoDetailWebView, HoShortsWebView, PhoneAuthWebView, InquireUI>(ui, services);
// `DanjiHeader` and `HudButtons` have their own lambdas because their `Construct` takes a second
// argument, which the shared template can't pass.
ui.Register<DanjiHeader>([&](DanjiHeader& header) { header.Construct(services, dev); });
ui.Register<HudButtons>([&](HudButtons& hud) { hud.Construct(services, input); });
ui.Register<HoRoomType>();
ui.Register<ItemLocationTag>();
ui.Register<RoomTypeEntry>();
ui.Register<RoomTypeEntryList>();

    
}

}  // namespace plinth::danji
