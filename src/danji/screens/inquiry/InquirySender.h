#pragma once

#include "data/records/Inquiries.h"
#include "engine/async/TaskScope.h"
#include "engine/scene/Event.h"

namespace plinth::inline data {
class DanjiAPIV2;
}

namespace plinth::danji {

/// Posts inquiries, one at a time, and remembers the number of the last.
class InquirySender {
public:
    explicit InquirySender(const DanjiAPIV2& api) : api(api) {}

    /// Cancels the one that still awaits its reply.
    void Send(std::string userToken, InqurieItemData inquiry);
    void Cancel();

    /// With the inquiry's id.
    Event<std::optional<int>> accepted;
    /// With the reason, for the user.
    Event<std::string> failed;
    /// Last, whatever the outcome and also when cancelled. With the number.
    Event<std::string> finished;

private:
    Task<> Post(std::string userToken, InqurieItemData inquiry);
    void Finish();

    const DanjiAPIV2& api;
    std::optional<std::string> pendingNumber;
    TaskScope request;
};

/// What the user is told when a failure brings no reason of its own.
constexpr const char* UnknownInquiryError = "알 수 없는 오류";

}  // namespace plinth::danji
