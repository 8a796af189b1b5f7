/*
 * Opens the sheet on a unit's listing page and loads it while the sheet is still rising. The page
 * steers the sheet by commands and events, which Initialize adds to those of UnitSheet; minimizing
 * at its request also closes the sheet.
 */
#include "danji/screens/web/HoDetailWebView.h"

#include "danji/screens/inquiry/PhoneNumber.h"
#include "engine/system/Screen.h"
#include "ui/core/UiMessages.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

void HoDetailWebView::Initialize() {
    UnitSheet::Initialize();
    OnCommand("BACK", [this] { Minimize(); });
    OnCommand("lockToLandscape", [] { Screen::SetOrientation(Orientation::LandscapeRight); });
    OnCommand("lockToPortrait", [] { Screen::SetOrientation(Orientation::Portrait); });
    OnCommand("closeWebview", [this] {
        Dispatcher::Get<MessageHoDetailWebViewClosed>().Dispatch();
        Minimize();
    });

    // Can only set the flag; a scrollY event, a new movement or Close clears it.
    OnEvent("swipeBegin", [this] { swiping |= pageAtTop; });
    OnEvent("phoneVerificationWithWebviewClose", [this](const ReactEvent::Data& data) {
        MarkPhoneVerified(data.phone);
        UiHelper::State().CompletePhoneVerification();
        MinimizeWithCheckInquireUI();
    });
}

void HoDetailWebView::PreLoad(const UIParam& param) {
    UnitSheet::PreLoad(param);
    // Goes past LoadPage, so no load timer is started for the warm-up.
    Page().Load(param.Require<HoDetailWebViewParam>().Url);
}

void HoDetailWebView::Begin(const UIParam& param) {
    const auto& listing = param.Require<HoDetailWebViewParam>();
    Open(param, listing.ItemDetailData);
    LoadPage(listing.Url);
}

}  // namespace plinth::danji
