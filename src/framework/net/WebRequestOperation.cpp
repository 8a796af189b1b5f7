/*
 * Turns the description of a request into an `HttpRequest` and sends it, once or repeatedly. The
 * constructor moves the URL's query into `parameter`, where callers can extend it, and
 * `BuildRequest` joins it to the address again. Both ways of sending end in `ResultOf`, which
 * returns a result or throws `WebRequestException`. Results and logs carry the original URL,
 * without parameters added later.
 */
#include "framework/net/WebRequestOperation.h"

#include "engine/async/Waits.h"
#include "engine/net/Http.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "framework/net/WebRequestLogger.h"
#include "framework/util/Text.h"

#include <array>

namespace plinth::inline framework {

namespace {

constexpr int MaximumBackoffMilliseconds = 10'000;
constexpr double DeadlineSeconds = 60;

// Grows with the square of the try, plus a random share that keeps clients from retrying in step.
// Try 3 waits 0.9 to 1.8 seconds; from try 10 on the base alone reaches the limit of 10 seconds.
float BackoffSeconds(int tryCount) {
    const int base = tryCount * tryCount * 100;
    return float(std::min(base + Random::Range(0, base), MaximumBackoffMilliseconds)) / 1000;
}

WebRequestResult ResultOf(HttpResponse response, std::string url) {
    if (!response.Ok())
        throw WebRequestException(response.status, std::move(response.error), std::move(response.body));
    return {std::move(url), std::move(response.body), response.status};
}

Task<WebRequestResult> SendOnce(HttpRequest request, std::string url) {
    HttpResponse response = co_await SendHttp(std::move(request));
    co_return ResultOf(std::move(response), std::move(url));
}

Task<WebRequestResult> SendUntilDeadline(HttpRequest request, std::string url) {
    WebRequestLogger.WriteDebug("Execute {}", url);
    const double start = Time::Real();
    for (int tryCount = 1;; ++tryCount) {
        // Taken before the send, so a try begun after the deadline is the last, whatever its
        // status, and one begun just before it may still be followed by another.
        const bool isTimeOver = Time::Real() - start > DeadlineSeconds;
        // The request is copied, not moved, because a later try needs it again.
        HttpResponse response = co_await SendHttp(request);
        // No reply has status 0, so it is not retried but fails at once in `ResultOf`.
        if (response.status < 500 || isTimeOver)
            co_return ResultOf(std::move(response), std::move(url));

        WebRequestLogger.WriteDebug("Retry({}) {}", tryCount, url);
        co_await Delay(BackoffSeconds(tryCount));
    }
}

}  // namespace

WebRequestOperation::WebRequestOperation(WebRequestMethod method, std::string url, int timeoutSeconds)
    : method(method), originalUrl(std::move(url)), timeoutSeconds(timeoutSeconds) {
    const std::size_t mark = originalUrl.find('?');
    // With nothing after the "?", `parameter` stays empty, and `BuildRequest` uses the URL as
    // given unless parameters are added.
    if (mark == originalUrl.npos || mark + 1 == originalUrl.size())
        return;

    for (const std::string_view pair : Split(std::string_view(originalUrl).substr(mark + 1), '&')) {
        // Only the first "=" ends the key: a value keeps its own, as Base64 padding in a signed picture address.
        const std::size_t equals = pair.find('=');
        parameter.Add(pair.substr(0, equals), equals == pair.npos ? "" : pair.substr(equals + 1));
    }
}

WebRequestOperation& WebRequestOperation::SetBearerToken(const std::string& token) {
    header.Add("Authorization", "Bearer " + token);
    return *this;
}

WebRequestOperation& WebRequestOperation::SetBody(WebRequestBody newBody) {
    header.Add("Content-Type", std::move(newBody.contentType));
    body = std::move(newBody.bytes);
    return *this;
}

// Not a coroutine itself: `BuildRequest` runs during the call, and the task owns its copies, so it
// never refers back to this object.
Task<WebRequestResult> WebRequestOperation::SendWebRequest() const {
    return SendOnce(BuildRequest(), originalUrl);
}

Task<WebRequestResult> WebRequestOperation::SendWithRetry() const {
    return SendUntilDeadline(BuildRequest(), originalUrl);
}

HttpRequest WebRequestOperation::BuildRequest() const {
    // Indexed by `WebRequestMethod`, so the order must match the enum's.
    constexpr std::array Methods = {"GET", "POST", "DELETE", "UPDATE"};
    const std::string address = originalUrl.substr(0, originalUrl.find('?'));
    return {.method = Methods.at(std::size_t(method)),
            .url = parameter.HasValue() ? address + "?" + parameter.ToString() : originalUrl,
            .headers = header.All(),
            .body = body,
            .timeoutSeconds = timeoutSeconds};
}

}  // namespace plinth::inline framework
