#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// Lists the two consent pages for text messages. Their hosts are the settings "hosts.terms.privacy" and
/// "hosts.terms.thirdParty".
class TermsAndPoliciesPopup : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Initialize() override;
    bool IsLastLayer() const override { return true; }
    void OnBackButtonEventReceived() override { Close(); }

private:
    void Link(std::string_view button, std::string url);
};

}  // namespace plinth::inline ui
