/*
 * Splits the service address into a key and a URL once, then posts each item as an envelope of
 * three lines: header, item header and payload. Send does not wait for the answer; the tasks
 * belong to the scope, and a count of those under way limits how many run together.
 */
#include "framework/diagnostics/SentryTransport.h"

#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/system/Time.h"
#include "framework/util/LooseJson.h"
#include "framework/util/TimeText.h"

#include <fmt/format.h>

namespace plinth::inline framework {

namespace {

// A fault that recurs every frame must not pile up requests behind a slow service.
constexpr int MaxUnderWay = 30;
constexpr int TimeoutSeconds = 30;

}  // namespace

SentryTransport::SentryTransport(std::string_view dsn) {
    // A part that is not found has the largest possible position, so one of the comparisons fails.
    // A slash at the very end fails too, as no project follows it. For the user part "abc:def" the
    // key is "abc".
    const std::size_t scheme = dsn.find("://"), at = dsn.find('@'), slash = dsn.rfind('/');
    if (scheme < at && at < slash && slash < dsn.size() - 1) {
        const std::string_view user = dsn.substr(scheme + 3, at - scheme - 3);
        key = user.substr(0, user.find(':'));
        url = fmt::format("{}://{}/api/{}/envelope/", dsn.substr(0, scheme), dsn.substr(at + 1, slash - at - 1),
                          dsn.substr(slash + 1));
    }
    // An address that did not parse leaves both fields empty, so this one check covers it as well.
    if (key.empty() || !IsHttpUrl(url))
        throw std::invalid_argument("The error-report address must have the form https://key@host/project");
}

void SentryTransport::Send(std::string_view type, const Json& item) {
    // With 30 posts under way a further item is dropped, not queued.
    if (underWay >= MaxUnderWay)
        return;

    // Serialized once, because the item header states the size in bytes of exactly this text.
    const std::string payload = JsonText(item);
    const Json header = {{"event_id", item.at("event_id")}, {"sent_at", FormatUtc(Time::Utc())}};
    const Json itemHeader = {{"type", type}, {"length", payload.size()}};
    posts.Run(Post(fmt::format("{}\n{}\n{}\n", header.dump(), itemHeader.dump(), payload)));
}

Task<> SentryTransport::Post(std::string envelope) {
    HttpRequest request{
        .method = "POST",
        .url = url,
        .headers = {{"Content-Type", "application/x-sentry-envelope"},
                    {"X-Sentry-Auth", "Sentry sentry_version=7, sentry_client=plinth/1, sentry_key=" + key}},
        .body = std::move(envelope),
        .timeoutSeconds = TimeoutSeconds,
    };
    ++underWay;
    co_await SendHttp(std::move(request));
    --underWay;
}

}  // namespace plinth::inline framework
