/*
 * Posts event bodies to a regional endpoint, signed with temporary credentials. PutEvents first
 * waits for EnsureCredentials, which asks the identity service for new ones only when those at
 * hand have run out, and then copies the signing state into its request. That state is shared by
 * all calls: replies from the identity service write the keys and the clock offset into it.
 */
#include "framework/diagnostics/PinpointClient.h"

#include "engine/async/Waits.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "engine/util/Finally.h"
#include "framework/util/LooseJson.h"
#include "framework/util/Text.h"

#include <fmt/format.h>

namespace plinth::inline framework {

namespace {

constexpr const char* PinpointSetting = "analytics.pinpointEndpoint";
constexpr const char* CognitoSetting = "analytics.cognitoEndpoint";
constexpr int TimeoutSeconds = 30;
// The pool's credentials last an hour. Counting from their arrival needs no trust in the device's clock.
constexpr double RenewAfterSeconds = 50 * 60;

std::string Endpoint(const char* setting, const std::string& region) {
    return ReplaceAll(Settings::Current().Text(setting), "{region}", PercentEncode(region));
}

}  // namespace

bool PinpointClient::IsConfigured() {
    // The region has no bearing on the answer; what counts is whether both settings give any text.
    return !Endpoint(PinpointSetting, "-").empty() && !Endpoint(CognitoSetting, "-").empty();
}

// The signing data starts without keys, and the zero expiry time makes the first PutEvents fetch
// them.
PinpointClient::PinpointClient(const AWSPinpointSetting& settings)
    : eventsUrl(fmt::format("{}/v1/apps/{}/events", Endpoint(PinpointSetting, settings.Region),
                            PercentEncode(settings.AppId))),
      identityUrl(Endpoint(CognitoSetting, settings.IdentityPoolRegion) + "/"),
      identityPoolId(settings.IdentityPoolId),
      signing{.region = settings.Region, .service = "mobiletargeting"} {}

Task<HttpResponse> PinpointClient::PutEvents(std::string body) {
    co_await EnsureCredentials();
    HttpRequest request{.method = "POST",
                        .url = eventsUrl,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(body),
                        .timeoutSeconds = TimeoutSeconds,
                        .signing = signing};
    co_return co_await SendHttp(std::move(request));
}

// Events come in bursts: the first fetches the credentials, and the others share its outcome.
Task<> PinpointClient::EnsureCredentials() {
    // Calls that find a fetch under way wait for its end and do not start another.
    if (fetchingCredentials)
        co_await WaitUntil([this] { return !fetchingCredentials; });
    else if (Time::Real() >= expiresAt)
        co_await FetchCredentials();

    // Catches the waiting calls whose shared fetch failed: the expiry time has not moved, so they
    // throw here. The call that did the fetching gets the original exception instead. Since the
    // flag is cleared by then, the next PutEvents tries again.
    if (Time::Real() >= expiresAt)
        throw std::runtime_error("The identity pool gave no credentials");
}

Task<> PinpointClient::FetchCredentials() {
    fetchingCredentials = true;
    // Clears the flag on an exception as well; otherwise the waiting calls would never resume.
    const Finally done([this] { fetchingCredentials = false; });

    // The identity is kept for the life of the client, so a renewal needs only the second request.
    if (identityId.empty()) {
        const Json pool = {{"IdentityPoolId", identityPoolId}};
        identityId = (co_await CallCognito("GetId", pool)).at("IdentityId");
    }

    const Json identity = {{"IdentityId", identityId}};
    const Json reply = co_await CallCognito("GetCredentialsForIdentity", identity);
    const Json& credentials = reply.at("Credentials");
    signing.accessKeyId = credentials.at("AccessKeyId");
    signing.secretKey = credentials.at("SecretKey");
    signing.sessionToken = credentials.value("SessionToken", "");
    // Set last, so a reply that lacks a key throws above and leaves the credentials counted as
    // expired. A reply at second 100 is used until second 3100, ten minutes short of the full
    // hour.
    expiresAt = Time::Real() + RenewAfterSeconds;
}

// Both parameters are taken by value, so the coroutine owns them while it is suspended. These
// requests carry no signature, as they are what supplies the keys.
Task<Json> PinpointClient::CallCognito(std::string action, Json arguments) {
    HttpRequest request{
        .method = "POST",
        .url = identityUrl,
        .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                    {"X-Amz-Target", "AWSCognitoIdentityService." + action}},
        .body = JsonText(arguments),
        .timeoutSeconds = TimeoutSeconds,
    };
    const HttpResponse response = co_await SendHttp(std::move(request));
    if (!response.Ok())
        throw std::runtime_error(fmt::format("{} failed: {}", action, response.error));

    // Stored on every successful call, so the offset is known before the first event request is
    // signed.
    signing.clockOffset = response.clockOffset;
    co_return ParseJsonObject(response.body);
}

}  // namespace plinth::inline framework
