#pragma once

#include "data/records/ItemData.h"
#include "data/records/ItemDetailData.h"
#include "data/records/PartnerAgents.h"
#include "framework/lifecycle/AWSPinpointSetting.h"

namespace plinth::danji {

/// What an inquiry is about, and whom it would reach.
struct InquirySubject {
    std::string danjiId, serviceType, dong, ho;
    bool fromHoDetailView = false;
    std::optional<ItemData> item;
    /// The agent on the listing's card, and that agent's profile.
    std::optional<ItemAgent> listingAgent;
    std::optional<DanjiPartnerAgent> listingAgentProfile;
    /// The complex's agent.
    std::optional<PartnersAgent> partner;

    bool HasListingWithAgent() const { return item && listingAgent; }
    /// The agent takes video calls, which the host places.
    bool IsAvailableDirectConsulting() const;

    // Of the listing's agent, or else of the complex's; empty without either.

    std::string AgentId() const;
    /// "on", "off" or "working".
    std::string ConsultingStatus() const;
    std::string AgentPictureUrl() const;
};

/// The user, as the host introduced them and verifications have changed them since.
const AWSPinpointSetting& InquiringUser();
bool IsLogin();

}  // namespace plinth::danji
