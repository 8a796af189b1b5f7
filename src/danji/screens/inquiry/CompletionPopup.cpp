/*
 * Drives the popup that follows a sent inquiry and the question whether to cancel it. `Show` fills
 * in the agent and the expected answer time, while `SetAccepted` sets the headline on its own, so
 * the reply may arrive before or after the popup opens. The button that confirms a cancellation is
 * bound by the owning screen.
 */
#include "danji/screens/inquiry/CompletionPopup.h"

#include "danji/screens/inquiry/AgentCards.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/util/Format.h"

#include <algorithm>

namespace plinth::danji {
namespace {

struct Availability {
    std::string_view status;
    const char* stateKey;
    /// 0 when the agent answers at once.
    int answerHours;
};

constexpr Availability Availabilities[] = {
    {"on", "$str_InquireUI_73", 0},
    {"working", "$str_InquireUI_74", 1},
    {"off", "$str_InquireUI_75", 12},
};

}  // namespace

CompletionPopup::CompletionPopup(ScreenUI& screen, const InquiryAnalytics& analytics)
    : screen(screen),
      analytics(analytics),
      popup(screen.Find<RectTransform>("complete_popup")->Object()),
      picture(*screen.Find<ImageView>("sys_pic_profile")) {
    // The handlers keep references to the screen and the analytics, not to this object; both must
    // outlive the buttons' bindings.
    screen.AddButtonClickEvent("cancel_btn", [&screen, &analytics] {
        analytics.CancelClicked();
        screen.SetActive("cancel_popup", true);
    });
    screen.AddButtonClickEvent("popup_close_btn", [&screen, &analytics] {
        analytics.CancelAnswered(false);
        screen.SetActive("cancel_popup", false);
    });
}

void CompletionPopup::Show(const InquirySubject& subject) {
    analytics.CompletionShown();
    popup->SetActive(true);
    popup->SetAsLastSibling();

    picture.Show(subject.AgentPictureUrl());
    screen.SetActive("sys_pic_empty", subject.AgentPictureUrl().empty());
    // The listing's agent comes before the complex's; with neither, the caption is made from an
    // empty name.
    screen.SetText("sys_name", AgentCaption(subject.listingAgent ? subject.listingAgent->agentName
                                            : subject.partner    ? subject.partner->name
                                                                 : ""));

    // A status of "off" shows its state and an explanation with 12 hours, while "on" has 0 hours
    // and hides the explanation. A status missing from the table hides both, and `found` is then
    // the end pointer, so `known` has to be tested before it is read.
    const auto* found = std::ranges::find(Availabilities, subject.ConsultingStatus(), &Availability::status);
    const bool known = found != std::end(Availabilities);
    screen.SetActive("sys_state", known);
    screen.SetActive("sys_explain", known && found->answerHours > 0);
    if (known) {
        screen.SetText("sys_state", GetStringByKey(found->stateKey));
        screen.SetText("sys_explain", FormatText(GetStringByKey("$str_InquireUI_76"), {found->answerHours}));
    }
}

void CompletionPopup::SetAccepted(bool accepted) {
    screen.SetText("sys_headline",
                   GetStringByKey(accepted ? "$str_InquireUI_completeTitle" : "$str_InquireUI_sending"));
    screen.SetActive("sys_done", accepted);
}

void CompletionPopup::Hide() {
    // The cancel question is an object of its own and is closed too, so that it does not stand
    // open at the next `Show`.
    screen.SetActive("cancel_popup", false);
    popup->SetActive(false);
}

}  // namespace plinth::danji
