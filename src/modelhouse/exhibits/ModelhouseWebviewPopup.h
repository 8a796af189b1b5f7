#pragma once

#include "modelhouse/walkthrough/ModelhouseUIPopup.h"

#include <string>

namespace plinth::modelhouse {

/// What the surroundings beacon opens: its page, full screen, with the music muted. The page explains itself on the
/// first visit after the scene has loaded; later visits go straight to the wide area.
class ModelhouseWebviewPopup : public ModelhouseUIPopup {
public:
    void Describe(Fields& fields) override;
    void PopUp() override;

    /// The page, without a query; one that starts with "/" is on the stage's web host.
    std::string url;

private:
    bool shownTutorial = false;
};

/// What the chatbot beacon opens: the sale's chatbot, full screen.
class ModelhouseChatbotWebviewPopup : public ModelhouseUIPopup {
public:
    void PopUp() override;
};

}  // namespace plinth::modelhouse
