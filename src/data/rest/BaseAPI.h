#pragma once

#include "data/records/BaseResponse.h"
#include "engine/async/Task.h"

#include <string>

namespace plinth::inline framework {
class WebRequestOperation;
}

namespace plinth::inline data {

/// The pending answer of an endpoint that wraps its record in an envelope.
template <class T>
using ReplyTask = Task<BaseResponse<T>>;

/// What the REST clients share. A client holds nothing but its address, and its tasks may outlive it.
///
/// A task fails with `WebRequestException`, with `MalformedData`, or with `std::invalid_argument` for an id that cannot
/// be part of an address. `timeCheck` has an operation's timing traced as well as logged.
class BaseAPI {
protected:
    explicit BaseAPI(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

    std::string Address(std::string_view path) const;
    WebRequestOperation Get(std::string_view path) const;
    WebRequestOperation Get(std::string_view path, int timeoutSeconds) const;
    WebRequestOperation Post(std::string_view path) const;
    WebRequestOperation PostJson(std::string_view path, std::string json) const;

private:
    std::string baseUrl;
};

}  // namespace plinth::inline data
