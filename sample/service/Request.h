#pragma once

#include <chrono>
#include <map>
#include <string>

namespace plinth::sample {

/// A request as it reached the service.
struct Request {
    std::string method;
    /// Path and query exactly as sent.
    std::string target;
    /// Percent-decoded, without the query.
    std::string path;
    /// The decoded pairs of the query and of a web-form body.
    std::map<std::string, std::string> fields;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    std::chrono::steady_clock::time_point arrival;

    /// Empty when absent.
    std::string Field(const std::string& name) const { return fields.contains(name) ? fields.at(name) : ""; }
};

/// What the service answers.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// The connection breaks half way through the body.
    bool truncated = false;
};

}  // namespace plinth::sample
