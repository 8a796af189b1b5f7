/*
 * Builds the three forms an inquiry can take: the body posted to the service, the text that asks
 * the host for a video call, and the data that hands the whole inquiry over. The target decides
 * whose id is the recipient, and both host messages start from HostParams. The builders read the
 * target's agent and listing unchecked, so a caller settles on a target first, for instance with
 * PreferredTarget.
 */
#include "danji/screens/inquiry/InquiryMessages.h"

#include "engine/assets/Json.h"
#include "framework/util/Text.h"

namespace plinth::danji {
namespace {

using enum InquiryTarget;

const char* MessagingJob(bool aboutListing) {
    return aboutListing ? "제휴매물문의" : "제휴단지문의";
}

int AgentOf(const InquirySubject& subject, InquiryTarget target) {
    return target == Listing ? subject.listingAgent->agentId : subject.partner->user_id;
}

std::string RequestId(const InquirySubject& subject, bool aboutListing) {
    return aboutListing ? std::to_string(subject.item->id) : subject.danjiId;
}

// The complex's id arrives as Json because the video call sends it as a number and the hand-off as
// text.
Json HostParams(const InquirySubject& subject, InquiryTarget target, Json danjiId, bool aboutListing) {
    Json params{{"agentId", AgentOf(subject, target)}, {"danjiId", std::move(danjiId)}};
    if (target == Listing)
        params["itemId"] = subject.item->id;
    params.update({{"messagingJob", MessagingJob(aboutListing)},
                   {"requestId", RequestId(subject, aboutListing)},
                   {"screenName", subject.fromHoDetailView ? "평면도뷰" : "전경뷰"},
                   {"serviceType", subject.serviceType},
                   {"dong", subject.dong},
                   {"ho", subject.ho},
                   {"business", "hs_and"}});
    return params;
}

}  // namespace

std::optional<InquiryTarget> PreferredTarget(const InquirySubject& subject) {
    // Asks for the listing as well as its agent, since the builders read the item's id for this
    // target. An agent without a listing falls through to the complex's agent, or to none.
    if (subject.HasListingWithAgent())
        return Listing;
    return subject.partner ? std::optional(Partner) : std::nullopt;
}

InqurieItemData InquiryBody(const InquirySubject& subject, InquiryTarget target, const AWSPinpointSetting& user,
                            std::string phoneNumber, bool isHestara) {
    return {.messaging_job = MessagingJob(subject.item.has_value()),
            .key = RequestId(subject, target == Listing),
            .receivers = {std::to_string(AgentOf(subject, target))},
            .inqDevice = "mobile",
            .mobileType = "android",
            .uuid = user.Uuid.value_or(""),
            .adid = user.AdId,
            .issuer = std::move(phoneNumber),
            .inqDomain = isHestara ? "헤스타라" : "노르베일부동산"};
}

std::string DirectConsultingMessage(const InquirySubject& subject, InquiryTarget target) {
    // An id that ParseNumber cannot read goes out as 0 instead of stopping the call.
    const int danjiId = ParseNumber<int>(subject.danjiId).value_or(0);
    const Json params = HostParams(subject, target, danjiId, target == Listing);
    return Json{{"eventName", "requestVideoCall"}, {"params", params}}.dump();
}

Json HandOffData(const InquirySubject& subject, InquiryTarget target) {
    Json data = HostParams(subject, target, subject.danjiId, subject.item.has_value());
    data["consultingStatus"] =
        target == Listing ? subject.listingAgent->agentConsultingStatus : subject.partner->consulting_status;
    return data;
}

}  // namespace plinth::danji
