#pragma once

#include "sample/service/Call.h"

namespace plinth::sample {

// The routes that take something in. Nothing is passed on: it stays in the service's record of requests.

Reply AcceptInquiry(const Call& call);
/// Refuses three numbers, so that a person can see each way of failing: with a message, without JSON, and with an
/// error.
Reply AcceptConsultation(const Call& call);
constexpr std::string_view RefusedPhone = "01040000400", GarbledPhone = "01040000401", FailingPhone = "01050000500";
/// Gives out an identity, and credentials for it.
Reply AnswerIdentityPool(const Call& call);
Reply AcceptAnalytics(const Call& call);
Reply AcceptErrorReport(const Call& call);
/// The incoming webhook of a chat service.
Reply AcceptChatMessage(const Call& call);

}  // namespace plinth::sample
