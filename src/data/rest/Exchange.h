#pragma once

#include "data/records/RecordJson.h"
#include "engine/async/Workers.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/net/WebRequestOperation.h"
#include "framework/util/ByteOrderMark.h"

// The ways in which the REST clients send a request, time it and read its reply.

namespace plinth::inline data::exchange {

enum class Sent { Once, WithRetry };

/// Long replies are read on workers: several at once, and without holding up a frame.
template <class Record>
Task<Record> Deserialize(std::string json) {
    constexpr std::size_t LongReplyBytes = 16 << 10;
    json = DecodeByMark(std::move(json));
    if (json.size() < LongReplyBytes)
        co_return ReadRecord<Record>(json);
    co_return co_await RunOnWorker([json = std::move(json)] { return ReadRecord<Record>(json); });
}

/// Sends with retry and reads the reply.
template <class Record>
Task<Record> Fetch(WebRequestOperation request) {
    co_return co_await Deserialize<Record>((co_await request.SendWithRetry()).Text);
}

/// Sending and reading get a span each.
template <class Record>
Task<Record> InTwoSteps(WebRequestOperation request, Sent sent, bool timeCheck) {
    auto sending = StopWatch::Start("SendWebRequest", {}, !timeCheck);
    Task<WebRequestResult> transfer = sent == Sent::Once ? request.SendWebRequest() : request.SendWithRetry();
    WebRequestResult reply = co_await transfer;
    sending.End();

    const auto reading = StopWatch::Start("Deserialize", {}, !timeCheck);
    co_return co_await Deserialize<Record>(std::move(reply.Text));
}

/// Turns status 404 into an empty result.
template <class Result>
Task<Result> EmptyIfNotFound(Task<Result> task) {
    constexpr int NotFound = 404;
    try {
        co_return co_await task;
    } catch (const WebRequestException& error) {
        if (error.ResponseCode != NotFound)
            throw;
    }
    co_return Result{};
}

}  // namespace plinth::inline data::exchange
