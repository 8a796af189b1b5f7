/*
 * Answers questions about the agent an inquiry would reach, preferring the listing's agent to the
 * complex's, and reads the user and their login from the settings the analytics manager holds.
 */
#include "danji/screens/inquiry/InquirySubject.h"

#include "engine/Engine.h"
#include "framework/diagnostics/AWSPinpointManager.h"

namespace plinth::danji {

bool InquirySubject::IsAvailableDirectConsulting() const {
    constexpr std::string_view Available = "available";
    // The profile settles the matter alone: if it says anything but "available", the complex's
    // agent is not asked, even when that one is available.
    if (listingAgentProfile)
        return listingAgentProfile->direct_consulting_status == Available;
    return partner && partner->direct_consulting_status == Available;
}

std::string InquirySubject::AgentId() const {
    return listingAgent ? std::to_string(listingAgent->agentId) : partner ? std::to_string(partner->user_id) : "";
}

std::string InquirySubject::ConsultingStatus() const {
    return listingAgent ? listingAgent->agentConsultingStatus : partner ? partner->consulting_status : "";
}

std::string InquirySubject::AgentPictureUrl() const {
    return listingAgent ? listingAgent->agentHoImageUrl : partner ? partner->ho_image_url : "";
}

const AWSPinpointSetting& InquiringUser() {
    return Service<AWSPinpointManager>().Settings();
}

bool IsLogin() {
    return !InquiringUser().Hauth.empty();
}

}  // namespace plinth::danji
