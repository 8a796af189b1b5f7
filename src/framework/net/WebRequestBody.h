#pragma once

#include "framework/net/WebRequestParameter.h"

#include <string>
#include <string_view>

namespace plinth::inline framework {

/// What a request uploads.
struct WebRequestBody {
    std::string contentType;
    std::string bytes;
};

inline WebRequestBody WebRequestJsonBody(std::string json) {
    return {"application/json", std::move(json)};
}

/// A web form of text fields.
class WebRequestFormBody {
public:
    /// Throws `std::invalid_argument` for an empty key.
    WebRequestFormBody& AddField(std::string_view key, std::string_view value);

    operator WebRequestBody() const { return {"application/x-www-form-urlencoded", fields.ToString()}; }

private:
    WebRequestParameter fields;
};

}  // namespace plinth::inline framework
