#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plinth::inline data {

/// An inquiry about a listing.
struct InqurieItemData {
    std::string messaging_job;           ///< The kind of inquiry.
    std::string key;                     ///< The listing id.
    std::vector<std::string> receivers;  ///< Agent ids.
    std::string inqDevice;
    std::string mobileType;
    std::string uuid;
    std::string adid;
    std::string issuer;  ///< The user's phone number.
    std::string inqDomain;
};

/// A request to be consulted about a sale campaign.
struct CampaignPreConsultingRequestData {
    int campaign_id = 0;
    int area_danji_id = 0;
    std::string domain;
    std::string user_phone;
    std::string device_type;
    std::string marketing_source;
    bool marketing_approvement = false;
};

/// The result or the error that a version 2 endpoint describes.
struct APIV2BaseResponse {
    std::string name;
    int code = 0;
    std::string message;
};

/// The answer to an inquiry.
struct InqurieData : APIV2BaseResponse {
    std::optional<int> inquiryId;
};

/// The answer to a consultation request.
struct CampaignPreConsultingResponseData : APIV2BaseResponse {
    int campaignOfferId = 0;
};

}  // namespace plinth::inline data
