#pragma once

#include "engine/net/HttpMessage.h"

#include <string>

namespace plinth::inline framework {

/// The headers of a request, in the order they were first set.
class WebRequestHeader {
public:
    /// Sets or replaces one. Throws `std::invalid_argument` for an empty name, and for a line break or NUL anywhere.
    WebRequestHeader& Add(std::string key, std::string value);

    const HttpHeaders& All() const { return headers; }

private:
    HttpHeaders headers;
};

}  // namespace plinth::inline framework
