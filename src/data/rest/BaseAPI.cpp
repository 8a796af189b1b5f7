/*
 * Builds requests under one base address and leaves sending them to the caller.
 */
#include "data/rest/BaseAPI.h"

#include "framework/net/WebRequestOperation.h"

#include <fmt/format.h>

namespace plinth::inline data {

// The slash is added unconditionally, so `path` must not begin with one: base `b` and path
// `danji/7` give `b/danji/7`.
std::string BaseAPI::Address(std::string_view path) const {
    return fmt::format("{}/{}", baseUrl, path);
}

WebRequestOperation BaseAPI::Get(std::string_view path) const {
    return {WebRequestMethod::Get, Address(path)};
}

WebRequestOperation BaseAPI::Get(std::string_view path, int timeoutSeconds) const {
    return {WebRequestMethod::Get, Address(path), timeoutSeconds};
}

WebRequestOperation BaseAPI::Post(std::string_view path) const {
    return {WebRequestMethod::Post, Address(path)};
}

WebRequestOperation BaseAPI::PostJson(std::string_view path, std::string json) const {
    return Post(path).SetBody(WebRequestJsonBody(std::move(json)));
}

}  // namespace plinth::inline data
