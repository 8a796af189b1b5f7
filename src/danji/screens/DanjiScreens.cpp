#include "danji/screens/DanjiScreens.h"

#include "danji/scene/DanjiServices.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "danji/screens/web/PhoneAuthWebView.h"
#include "ui/core/UIManager.h"

namespace plinth::danji {

namespace {

/// Registers classes whose `Construct` takes the services alone.
template <class... Screens>
void RegisterWithServices([[maybe_unused]] UIManager& ui, [[maybe_unused]] const DanjiServices& services) {
    (ui.Register<Screens>([&services](Screens& screen) { screen.Construct(services); }), ...);
}

}  // namespace

void RegisterScreenComponents() {}

void RegisterDanjiScreens(UIManager& ui, const DanjiServices& services, [[maybe_unused]] InputManager& input,
                          [[maybe_unused]] DevManager& dev) {
    RegisterWithServices<>(ui, services);
    RegisterWithServices<HoDetailWebView, HoShortsWebView, PhoneAuthWebView, InquireUI>(ui, services);
}

}  // namespace plinth::danji
