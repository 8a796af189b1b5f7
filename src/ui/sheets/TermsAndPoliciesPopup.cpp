/*
 * Wires a list of two links, each of which opens a page in the terms sheet. The addresses are put
 * together in Initialize, from a host in the settings and a fixed path.
 */
#include "ui/sheets/TermsAndPoliciesPopup.h"

#include "engine/system/Settings.h"
#include "ui/sheets/TermsWebView.h"

namespace plinth::inline ui {

void TermsAndPoliciesPopup::Initialize() {
    ScreenUI::Initialize();
    const Settings& settings = Settings::Current();
    AddButtonClickEvent("back_button", [this] { Close(); });
    Link("arrow_button1", settings.Text("hosts.terms.privacy") + "/terms/single/user-privacy-sms/index.html");
    Link("arrow_button2", settings.Text("hosts.terms.thirdParty") + "/terms/single/user-thirdparty-sms/index.html");
}

void TermsAndPoliciesPopup::Link(std::string_view button, std::string url) {
    // The handler owns the address, since it runs after Link has returned.
    AddButtonClickEvent(button, [this, url = std::move(url)] {
        UICollection().Open<TermsWebView>(TermsWebView::TermsWebViewParam{.Url = url, .IsCloseLeft = true});
    });
}

}  // namespace plinth::inline ui
