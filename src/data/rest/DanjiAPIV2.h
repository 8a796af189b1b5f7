#pragma once

#include "data/records/Inquiries.h"
#include "data/rest/BaseAPI.h"
#include "framework/lifecycle/PlinthStage.h"

namespace plinth::inline data {

/// The endpoints that pass a user's request on to people. The envelope is made from the HTTP status: `success` means
/// 200, and a refusal comes back with a `data->message` to show instead of failing the task.
class DanjiAPIV2 : public BaseAPI {
public:
    explicit DanjiAPIV2(const PlinthStage& stage) : BaseAPI(stage.APIV2) {}

    /// Status 400 is a refusal.
    ReplyTask<CampaignPreConsultingResponseData>
    PostCampaignPreConsulting(CampaignPreConsultingRequestData request) const;
    /// Statuses 400, 404 and 406 are refusals. A token with a line break fails with `std::invalid_argument`.
    ReplyTask<InqurieData> PostItemInquire(std::string userToken, InqurieItemData inquiry) const;
};

}  // namespace plinth::inline data
