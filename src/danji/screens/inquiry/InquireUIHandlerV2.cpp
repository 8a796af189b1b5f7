/*
 * Turns a tap on either inquire button into one message to the host, named by whether the agent
 * takes video calls, and does nothing when the agent that button stands for is absent.
 */
#include "danji/screens/inquiry/InquireUIHandlerV2.h"

#include "engine/assets/Json.h"
#include "framework/messaging/NativeAPI.h"

namespace plinth::danji {

void InquireUIHandlerV2::OnClickInquireButton() {
    if (subject.HasListingWithAgent())
        HandOff(InquiryTarget::Listing);
}

void InquireUIHandlerV2::OnClickInquireButtonForInquirable() {
    if (subject.partner)
        HandOff(InquiryTarget::Partner);
}

void InquireUIHandlerV2::HandOff(InquiryTarget target) const {
    NativeAPI::SendMessageToReact(subject.IsAvailableDirectConsulting() ? "requestVideoCall" : "openInquiry",
                                  HandOffData(subject, target));
}

}  // namespace plinth::danji
