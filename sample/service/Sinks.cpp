/*
 * Answers requests that deliver something with fixed or nearly fixed replies, after checking no
 * more than a key or header or two. A failed check throws a Refusal, and a body that does not
 * parse throws a JSON exception; Answer turns both into a 400.
 */
#include "sample/service/Sinks.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Json.h"

namespace plinth::sample {
namespace {

constexpr int ReceiptId = 7001;
/// The one sale that the sample runs, that of model house 101.
constexpr int CampaignId = 5001;

// Only the presence of `requiredKey` is checked, not its value. `idKey` is the name under which
// the caller expects the receipt's number.
Reply Receipt(const Call& call, const char* requiredKey, const char* idKey) {
    Require(Json::parse(call.request.body).contains(requiredKey), 400);
    return {200, Json{{"name", "OK"}, {"code", 200}, {"message", "접수되었습니다"}, {idKey, ReceiptId}}.dump()};
}

}  // namespace

Reply AcceptInquiry(const Call& call) {
    return Receipt(call, "messaging_job", "inquiryId");
}

Reply AcceptConsultation(const Call& call) {
    const Json body = Json::parse(call.request.body);
    // The key is tested first because reading a missing one from a const Json with [] is
    // undefined.
    Require(body.contains("campaign_id") && body["campaign_id"] == CampaignId, 400);
    // A missing number becomes an empty string and goes through; one that is not a string throws
    // and answers 400.
    const std::string phone = body.value("user_phone", "");
    if (phone == RefusedPhone)
        return {400, Json{{"name", "Error"}, {"code", 400}, {"message", "이미 신청하신 번호입니다"}}.dump()};
    if (phone == GarbledPhone)
        return {400, "<html><body>Bad Request</body></html>", "text/html"};
    if (phone == FailingPhone)
        return {500, "Internal Server Error", "text/plain"};
    return Receipt(call, "campaign_id", "campaignOfferId");
}

Reply AnswerIdentityPool(const Call& call) {
    const auto operation = call.request.headers.find("x-amz-target");
    Require(operation != call.request.headers.end(), 400);

    Json reply{{"IdentityId", "us-east-1:00000000-0000-4000-8000-000000000000"}};
    // Other operations get the identity alone. The expiry is sent as whole seconds since the
    // epoch, one hour ahead.
    if (operation->second.ends_with(".GetCredentialsForIdentity")) {
        const auto expiry = std::chrono::system_clock::now() + std::chrono::hours(1);
        reply["Credentials"] = {{"AccessKeyId", "SAMPLE"},
                                {"SecretKey", "sample"},
                                {"SessionToken", "sample"},
                                {"Expiration", std::chrono::system_clock::to_time_t(expiry)}};
    }
    return {200, reply.dump(), "application/x-amz-json-1.1"};
}

Reply AcceptAnalytics(const Call& call) {
    Require(call.request.headers.contains("authorization") && Json::parse(call.request.body).contains("BatchItem"),
            400);
    return {202, R"({"Results":{}})"};
}

Reply AcceptChatMessage(const Call& call) {
    // The JSON arrives in a form field, not as the body. Without the field an empty string is
    // parsed, which throws and answers 400.
    Require(Json::parse(call.request.Field("payload")).contains("text"), 400);
    return {200, "ok", "text/plain"};
}

Reply AcceptErrorReport(const Call& call) {
    // The id is worked out from the body alone, which is not parsed.
    return {200, Json{{"id", ContentHash(call.request.body)}}.dump()};
}

}  // namespace plinth::sample
