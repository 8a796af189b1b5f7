#pragma once

#include "engine/async/Task.h"
#include "framework/net/WebRequestBody.h"
#include "framework/net/WebRequestException.h"
#include "framework/net/WebRequestHeader.h"
#include "framework/net/WebRequestParameter.h"

#include <string>

namespace plinth::inline framework {

enum class WebRequestMethod { Get, Post, Delete, Update };

/// A successful reply.
struct WebRequestResult {
    /// As the caller gave it.
    std::string Url;
    /// The body, be it text or bytes.
    std::string Text;
    int ResponseCode = 0;
};

/// The description of a request. It is a plain value: a send copies what it needs, so it may be a temporary.
class WebRequestOperation {
public:
    static constexpr int DefaultTimeoutSeconds = 60;

    /// Throws `std::invalid_argument` when the URL's query holds an empty key.
    WebRequestOperation(WebRequestMethod method, std::string url, int timeoutSeconds = DefaultTimeoutSeconds);

    const std::string& Url() const { return originalUrl; }

    WebRequestOperation& SetBearerToken(const std::string& token);
    WebRequestOperation& SetBody(WebRequestBody newBody);

    /// Sends it once. Fails with `WebRequestException` when no reply comes or its status is 400 or above.
    Task<WebRequestResult> SendWebRequest() const;
    /// Sends it again after each status of 500 or above, at growing intervals of scaled time, for about a minute.
    Task<WebRequestResult> SendWithRetry() const;

    HttpRequest BuildRequest() const;

    WebRequestHeader header;
    WebRequestParameter parameter;

private:
    WebRequestMethod method;
    std::string originalUrl;
    int timeoutSeconds;
    std::string body;
};

}  // namespace plinth::inline framework
