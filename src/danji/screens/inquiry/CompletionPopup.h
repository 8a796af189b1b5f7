#pragma once

#include "danji/screens/inquiry/AgentPicture.h"
#include "danji/screens/inquiry/InquiryAnalytics.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

/// Tells the user when the agent will answer, and offers to call the consultation off.
class CompletionPopup {
public:
    CompletionPopup(ScreenUI& screen, const InquiryAnalytics& analytics);

    void Show(const InquirySubject& subject);
    /// The popup opens without waiting for the reply, and must not claim success before it.
    void SetAccepted(bool accepted);
    void Hide();
    bool IsShown() const { return popup->ActiveSelf(); }

private:
    ScreenUI& screen;
    const InquiryAnalytics& analytics;
    Ref<SceneObject> popup;
    AgentPicture picture;
};

}  // namespace plinth::danji
