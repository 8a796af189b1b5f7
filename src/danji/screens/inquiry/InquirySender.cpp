/*
 * Posts one inquiry at a time and reports by events. Send ends the pending inquiry and starts
 * Post, which raises accepted or failed and then calls Finish; Cancel goes straight to Finish.
 */
#include "danji/screens/inquiry/InquirySender.h"

#include "danji/screens/inquiry/PhoneNumber.h"
#include "data/rest/DanjiAPIV2.h"

namespace plinth::danji {

void InquirySender::Send(std::string userToken, InqurieItemData inquiry) {
    // Comes before the new number is set, or the old inquiry would finish with the number of the
    // new one.
    Cancel();
    pendingNumber = inquiry.issuer;
    request.Run(Post(std::move(userToken), std::move(inquiry)));
}

void InquirySender::Cancel() {
    request.StopAll();
    Finish();
}

Task<> InquirySender::Post(std::string userToken, InqurieItemData inquiry) {
    BaseResponse<InqurieData> reply;
    try {
        reply = co_await api.PostItemInquire(std::move(userToken), std::move(inquiry));
    } catch (const std::exception&) {
        // To the user, a request that was lost is a refusal without a reason.
    }

    const InqurieData answer = reply.data.value_or(InqurieData{});
    if (reply.success)
        accepted.Raise(answer.inquiryId);
    else
        failed.Raise(answer.message.empty() ? UnknownInquiryError : answer.message);
    Finish();
}

void InquirySender::Finish() {
    // Emptying pendingNumber before raising lets this run once per inquiry: a Cancel after the
    // reply, or from a listener, finds nothing left to finish.
    if (const std::optional<std::string> number = std::exchange(pendingNumber, std::nullopt)) {
        StorePhoneNumber(*number);
        finished.Raise(*number);
    }
}

}  // namespace plinth::danji
