#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plinth::inline engine {

/// Names and values, in the order they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What it takes to sign a request with AWS Signature Version 4.
struct AwsSigning {
    std::string region;
    std::string service;
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;  ///< Empty unless the credentials are temporary.
    /// Added to the device's clock for the signature's date, which the service wants within minutes of its own.
    std::chrono::seconds clockOffset{0};
};

/// How much of a reply has arrived, 0 to 1. It is written while the transfer runs and may be read at any time.
using HttpProgress = std::atomic<float>;

/// One request to an http or https address. Redirects are followed and compressed replies unpacked.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    int timeoutSeconds = 0;  ///< For the whole transfer; 0 is no limit.
    int stallSeconds = 60;   ///< Gives up after this long without a byte; 0 is no limit.
    std::optional<AwsSigning> signing;
    std::shared_ptr<HttpProgress> progress;
};

/// The outcome of a request, good or bad.
struct HttpResponse {
    int status = 0;  ///< 0 when no whole reply arrived.
    std::string body;
    /// Empty on success. Otherwise the status line for a status of 400 and above, or why there was no reply.
    std::string error;
    /// Names are in lower case.
    HttpHeaders headers;
    /// How far the reply's "Date" is ahead of the device's clock; 0 when it has none.
    std::chrono::seconds clockOffset{0};

    bool Ok() const { return error.empty(); }
};

}  // namespace plinth::inline engine
