/*
 * Shows a web page full screen, and changes sound and screen rotation for as long as it is open.
 * Begin keeps its parameter, and Close reads it to undo what Begin did, so the parameter must stay
 * unchanged in between. The return button, the back button and a failed load all end in Close,
 * which does its work once for each opening.
 */
#include "modelhouse/screens/ModelhouseWebViewUI.h"

#include "engine/canvas/RectTransform.h"
#include "engine/system/Screen.h"
#include "engine/web/WebView.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/core/TourAudio.h"
#include "modelhouse/screens/ModelhouseWebPage.h"

namespace plinth::modelhouse {

ModelhouseWebViewUI::ModelhouseWebViewUI() = default;

// Destroying the page through its unique_ptr needs the full type, which is included here.
ModelhouseWebViewUI::~ModelhouseWebViewUI() = default;

void ModelhouseWebViewUI::Construct(const TourAudio& audio) {
    tourAudio = &audio;
}

void ModelhouseWebViewUI::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("ReturnButton", [this] { OnClickReturn(); });
    WebviewRectTransform = Object().Require<RectTransform>("WebView");
    page = std::make_unique<ModelhouseWebPage>(Object().Require<WebView>("WebViewImpl"), false,
                                               [this] { return TopMargin(); });
    page->loaded.Add(this, &ModelhouseWebViewUI::OnCompleteLoadWebView);
    // A page that fails takes the whole screen down with it, so the visitor is not left before a
    // blank view.
    page->failed.Add(this, &ModelhouseWebViewUI::Close);
}

void ModelhouseWebViewUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    uiParam = param.Require<ModelhouseWebViewUIParam>();
    open = true;
    page->Open(PageAddress(uiParam.Url, DataProvider().Stage().SpHost));

    ModelhouseAudioController& audio = tourAudio->Controller();
    // Remembered so that Close does not unmute sound that was already off before this screen
    // opened.
    audioAlreadyMuted = audio.Mute();
    if (uiParam.MuteAmbientAudio && !audioAlreadyMuted)
        audio.MuteSound();
    if (uiParam.UseAutoRotation) {
        // Free of any turn that an earlier screen ruled out.
        for (Orientation turn : {Orientation::Portrait, Orientation::LandscapeLeft, Orientation::LandscapeRight})
            Screen::AllowAutoRotation(turn, true);
        Screen::SetAutoRotation();
    }
}

void ModelhouseWebViewUI::Close() {
    ScreenUI::Close();
    // The base class's Close runs each time, but the rest runs only for the first call after
    // Begin, so the click is recorded once.
    if (!std::exchange(open, false))
        return;

    page->Close();
    // The callback is taken out of the parameter before it runs, so it cannot run twice.
    if (const auto endInteraction = std::exchange(uiParam.Interaction, {}))
        endInteraction();
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, uiParam.screenType, {{"button_name", "닫기"}});
    if (uiParam.MuteAmbientAudio && !audioAlreadyMuted)
        tourAudio->Controller().UnmuteSound();
    // The screen goes back to portrait whatever its orientation was before Begin.
    if (uiParam.UseAutoRotation)
        Screen::SetOrientation(Orientation::Portrait);
}

// Only an address with a leading slash gets the host: "/guide" is appended to it, while "guide" is
// passed on as it is.
std::string ModelhouseWebViewUI::PageAddress(std::string_view url, std::string_view host) {
    return url.starts_with('/') ? fmt::format("{}{}", host, url) : std::string(url);
}

void ModelhouseWebViewUI::OnBackButtonEventReceived() {
    // When the parameter rules the back button out, the press is swallowed and the screen stays.
    if (uiParam.UseBackButton)
        OnClickReturn();
}

void ModelhouseWebViewUI::OnClickReturn() {
    tourAudio->Controller().PlayUISFX();
    Close();
}

void ModelhouseWebViewUI::OnCompleteLoadWebView() {
    if (uiParam.screenType == ScreenType::PLINTH_SALE3DTOUR_VIEW_AROUND_ENV)
        RecordTourEvent(PinpointEventType::HS_SCREEN_VIEW, uiParam.screenType, {});
}

// The rectangle "WebView" lies below the status bar and the header.
int ModelhouseWebViewUI::TopMargin() const {
    // The layout is rebuilt first so that the rectangle is current after a change of size. World y
    // grows upwards: on a screen 2400 high, a rectangle whose top is at 2200 gives a margin of
    // 200.
    Object().Require<RectTransform>().RebuildLayout();
    return int(float(Screen::Height()) - WebviewRectTransform->WorldRect().max.y);
}

}  // namespace plinth::modelhouse
