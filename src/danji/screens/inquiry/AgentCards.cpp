/*
 * Fills the two agent cards and switches between an open card, a folded one and none. That state
 * is kept in the active flags of the screen's objects, not in fields: an active "inquire_side"
 * means that the user has folded the card. Both close buttons end in `Fold`.
 */
#include "danji/screens/inquiry/AgentCards.h"

#include "engine/canvas/text/RichText.h"
#include "framework/diagnostics/StringTable.h"
#include "ui/helpers/UiHelper.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

AgentCards::AgentCards(ScreenUI& screen)
    : screen(screen),
      listingPicture(*screen.Find<ImageView>("agent_image")),
      partnerPicture(*screen.Find<ImageView>("agent_image_for_inquirable")) {
    for (const char* button : {"close_tradable", "close_inquirable"})
        screen.AddButtonClickEvent(button, [this] { Fold(); });
}

// The subject must hold an item and a listing agent, as both are read unchecked. The texts and the
// picture are refreshed even while the card stays folded.
void AgentCards::ShowListing(const InquirySubject& subject, const std::string& description) {
    screen.SetActive("tradable", !screen.IsActive("inquire_side"));
    screen.SetActive("sys_tradable_live_tag", subject.IsAvailableDirectConsulting());
    screen.SetText("item_title", UiHelper::ItemTitle(*subject.item, false));
    screen.SetText("item_desc", LiteralText(description));
    screen.SetText("agent_name", AgentCaption(subject.listingAgent->agentName));
    listingPicture.Show(subject.listingAgent->agentHoImageUrl);
}

// Needs `subject.partner` to be set.
void AgentCards::ShowPartner(const InquirySubject& subject) {
    screen.SetActive("inquirable", true);
    screen.SetActive("sys_inquirable_live_tag", subject.IsAvailableDirectConsulting());
    screen.SetText("agent_name_for_inquirable", AgentCaption(subject.partner->name));
    partnerPicture.Show(subject.partner->ho_image_url);
}

void AgentCards::Hide() {
    for (const char* part : {"tradable", "inquirable", "inquire_side"})
        screen.SetActive(part, false);
}

void AgentCards::Fold() {
    // Must come before `Hide`, which clears the flags read here: the small button has to match the
    // card that was open.
    screen.SetActive("btn_inquire_tradable", screen.IsActive("tradable"));
    screen.SetActive("btn_inquire_inquirable", screen.IsActive("inquirable"));
    Hide();
    screen.SetActive("inquire_side", true);
    UiHelper::State().CloseAgentCard();
}

std::string AgentCaption(std::string_view name) {
    return LiteralText(name) + " " + GetStringByKey("$str_InquireUI_50");
}

}  // namespace plinth::danji
