/*
 * Opens the chatbot's web page with the screen and turns the page's events into actions: a failure
 * or the "closeWebview" command closes the screen, and an alert opens a message box over it. The
 * page object is made once in Initialize and opened again by each Begin. The `open` flag lets only
 * the first Close after a Begin do the full closing.
 */
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"

#include "engine/canvas/text/RichText.h"
#include "engine/net/Url.h"
#include "engine/system/Screen.h"
#include "engine/web/WebView.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/TourAudio.h"
#include "modelhouse/screens/ModelhouseWebPage.h"
#include "ui/popups/MessageBox.h"

namespace plinth::modelhouse {

ModelhouseChatbotWebViewUI::ModelhouseChatbotWebViewUI() = default;

// Defined here, where ModelhouseWebPage is a complete type, as the unique_ptr needs to delete it.
ModelhouseChatbotWebViewUI::~ModelhouseChatbotWebViewUI() = default;

void ModelhouseChatbotWebViewUI::Construct(const TourAudio& audio) {
    tourAudio = &audio;
}

std::string ModelhouseChatbotWebViewUI::Address(std::string_view host, std::string_view marketingSource) {
    // Only the source is encoded: "a&b" becomes "a%26b", so it cannot start a second query value.
    return fmt::format("{}/offer/chat-bot?mkt_source={}", host, PercentEncode(marketingSource));
}

void ModelhouseChatbotWebViewUI::Initialize() {
    ScreenUI::Initialize();
    // The page fills the screen below the status bar.
    page = std::make_unique<ModelhouseWebPage>(Object().Require<WebView>("WebViewImpl"), true, [] {
        // The safe area's top is measured from the bottom of the screen: with a height of 2400 and
        // a top at 2300, the page starts 100 pixels down.
        return int(float(Screen::Height()) - Screen::Metrics().safeArea.max.y);
    });
    page->failed.Add(this, &ModelhouseChatbotWebViewUI::Close);
    page->commandReceived.Add(this, &ModelhouseChatbotWebViewUI::ConsumeReactMessage);
    page->alerted.Add(this, &ModelhouseChatbotWebViewUI::ShowAlert);
}

void ModelhouseChatbotWebViewUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    interaction = param.Require<ModelhouseChatbotParam>().Interaction;
    // Set before the page opens, so that a failure during opening still gets the full closing.
    open = true;
    // The chatbot is always on the stage's own host, whatever host the app gives the other pages.
    page->Open(Address(DataProvider().Stage().SpHost, DataProvider().Options().mktSource));
}

void ModelhouseChatbotWebViewUI::Close() {
    if (!std::exchange(open, false))
        return ScreenUI::Close();

    tourAudio->Controller().PlayUISFX();
    ScreenUI::Close();
    page->Close();
    // Taken out of the member before the call, so it runs once and the callback finds the screen
    // already closed.
    if (const auto endInteraction = std::exchange(interaction, {}))
        endInteraction();
}

void ModelhouseChatbotWebViewUI::ConsumeReactMessage(const std::string& command) {
    if (command == "closeWebview")
        Close();
}

void ModelhouseChatbotWebViewUI::ShowAlert(const std::string& text) {
    UICollection().Open<MessageBox>(MessageBox::MessageBoxUIParam{
        .Desc = LiteralText(text), .Datas = {{.Text = "확인", .CloseButton = true}}, .CloseOnClick = true});
}

}  // namespace plinth::modelhouse
