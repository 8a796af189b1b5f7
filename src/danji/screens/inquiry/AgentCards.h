#pragma once

#include "danji/screens/inquiry/AgentPicture.h"
#include "danji/screens/inquiry/InquirySubject.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

/// The card of the listing's agent or of the complex's, and the small button that stands in for a closed one.
class AgentCards {
public:
    explicit AgentCards(ScreenUI& screen);

    /// A card that the user has closed stays closed until `Hide`.
    void ShowListing(const InquirySubject& subject, const std::string& description);
    void ShowPartner(const InquirySubject& subject);
    void Hide();

private:
    void Fold();

    ScreenUI& screen;
    AgentPicture listingPicture, partnerPicture;
};

/// "홍길동 중개사", as rich text.
std::string AgentCaption(std::string_view name);

}  // namespace plinth::danji
