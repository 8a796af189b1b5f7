#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/async/Task.h"
#include "engine/net/HttpMessage.h"
#include "framework/lifecycle/AWSPinpointSetting.h"

#include <string>

namespace plinth::inline framework {

/// Makes signed PutEvents calls, with temporary credentials from a Cognito identity pool. Signatures are
/// dated by the pool's clock, so a device whose own is wrong is still heard.
class PinpointClient {
public:
    /// Whether the settings name both services.
    static bool IsConfigured();

    explicit PinpointClient(const AWSPinpointSetting& settings);

    /// Posts a JSON body. Fails when there are no credentials to be had. The client must outlive the task.
    Task<HttpResponse> PutEvents(std::string body);

private:
    Task<> EnsureCredentials();
    Task<> FetchCredentials();
    Task<Json> CallCognito(std::string action, Json arguments);

    std::string eventsUrl;
    std::string identityUrl;
    std::string identityPoolId;
    std::string identityId;
    AwsSigning signing;
    double expiresAt = 0;
    bool fetchingCredentials = false;
};

}  // namespace plinth::inline framework
