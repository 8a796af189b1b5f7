/*
 * Appends pairs to one growing query string: "a=1", then "a=1&b=2".
 */
#include "framework/net/WebRequestParameter.h"

#include <stdexcept>

namespace plinth::inline framework {

WebRequestParameter& WebRequestParameter::Add(std::string_view key, std::string_view value) {
    if (key.empty())
        throw std::invalid_argument("Parameter 'key' must have a value");

    // Each pair contains at least a key and "=", so a query that isn't empty needs a separator.
    query.append(HasValue() ? "&" : "").append(key).append("=").append(value);
    return *this;
}

}  // namespace plinth::inline framework
