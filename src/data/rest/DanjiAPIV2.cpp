/*
 * Sends a user's request as JSON and folds acceptance and expected refusals into one kind of
 * envelope. `Submit` does the work; the public methods supply the path, the body and the statuses
 * that count as refusals.
 */
#include "data/rest/DanjiAPIV2.h"

#include "data/records/Polygon.h"
#include "data/rest/Exchange.h"
#include "framework/util/ByteOrderMark.h"
#include "framework/util/Text.h"

#include <algorithm>

namespace plinth::inline data {
namespace {

constexpr int Accepted = 200;
constexpr int ConsultingRefusals[] = {400};
constexpr int InquiryRefusals[] = {400, 404, 406};

template <class Record>
Record ReadRefusal(const WebRequestException& refusal) {
    try {
        return ReadRecord<Record>(refusal.Text.value_or(""));
    } catch (const MalformedData&) {
        // Keeps the HTTP status as the code, so the caller still has something to show when the
        // refusal's text is not a readable record.
        return {{.name = "Error", .code = refusal.ResponseCode, .message = "알 수 없는 오류"}};
    }
}

// `refusals` is only a view and is used after a suspension, so it must point at something lasting,
// such as the constants above.
template <class Record>
ReplyTask<Record> Submit(const char* spanName, WebRequestOperation request, std::span<const int> refusals) {
    const auto span = StopWatch::Start(spanName, request.Url());
    try {
        const WebRequestResult result = co_await request.SendWithRetry();
        BaseResponse<Record> reply{.success = result.ResponseCode == Accepted, .code = result.ResponseCode};
        // A blank body leaves `data` empty instead of failing as malformed JSON.
        if (!Trim(result.Text).empty())
            reply.data = ReadRecord<Record>(DecodeByMark(result.Text));
        co_return reply;
    } catch (const WebRequestException& error) {
        // The list decides per endpoint: 404 is a refusal for an inquiry, but fails the task for a
        // consulting request.
        if (std::ranges::count(refusals, error.ResponseCode) == 0)
            throw;
        co_return BaseResponse<Record>{.code = error.ResponseCode, .data = ReadRefusal<Record>(error)};
    }
}

}  // namespace

ReplyTask<CampaignPreConsultingResponseData>
DanjiAPIV2::PostCampaignPreConsulting(CampaignPreConsultingRequestData request) const {
    co_return co_await Submit<CampaignPreConsultingResponseData>(
        "PostCampaignPreConsulting", PostJson("campaign/pre_consulting", WriteRecord(request)), ConsultingRefusals);
}

ReplyTask<InqurieData> DanjiAPIV2::PostItemInquire(std::string userToken, InqurieItemData inquiry) const {
    WebRequestOperation request = PostJson("messages", WriteRecord(inquiry));
    co_return co_await Submit<InqurieData>("PostItemInquire", request.SetBearerToken(userToken), InquiryRefusals);
}

}  // namespace plinth::inline data
