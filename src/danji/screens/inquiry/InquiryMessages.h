#pragma once

#include "danji/screens/inquiry/InquirySubject.h"
#include "data/records/Inquiries.h"
#include "engine/assets/JsonFwd.h"

namespace plinth::danji {

/// Which of a subject's agents a message is for. The subject must have that one, and for `Listing` a listing.
enum class InquiryTarget { Listing, Partner };

/// The listing's agent if there is one, else the complex's.
std::optional<InquiryTarget> PreferredTarget(const InquirySubject& subject);

/// What is posted to the service.
InqurieItemData InquiryBody(const InquirySubject& subject, InquiryTarget target, const AWSPinpointSetting& user,
                            std::string phoneNumber, bool isHestara);

/// Asks the host for a video call. The host expects this whole text as the message's type.
std::string DirectConsultingMessage(const InquirySubject& subject, InquiryTarget target);

/// The data of the message that leaves the whole inquiry to the host.
Json HandOffData(const InquirySubject& subject, InquiryTarget target);

}  // namespace plinth::danji
