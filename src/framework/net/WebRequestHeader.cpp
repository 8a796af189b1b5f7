/*
 * Checks a header before storing it, so that `All` holds one entry for each key, with neither line
 * breaks nor NULs.
 */
#include "framework/net/WebRequestHeader.h"

#include "framework/net/WebRequestLogger.h"

#include <algorithm>
#include <stdexcept>

namespace plinth::inline framework {

WebRequestHeader& WebRequestHeader::Add(std::string key, std::string value) {
    // The explicit length keeps the NUL in the view, which would otherwise end before it.
    constexpr std::string_view Forbidden("\r\n\0", 3);
    if (key.empty())
        throw std::invalid_argument("Header 'key' must have a value");
    // In HTTP/1.1 a line break ends a header, so the rest of the value would count as another one.
    if (key.find_first_of(Forbidden) != key.npos || value.find_first_of(Forbidden) != value.npos)
        throw std::invalid_argument("A header must not hold a line break or NUL");
    if (value.empty())
        WebRequestLogger.WriteWarning("Header key:{} 'value' is empty", key);

    // A replaced header keeps its position.
    const auto known = std::ranges::find(headers, key, &HttpHeaders::value_type::first);
    if (known == headers.end())
        headers.emplace_back(std::move(key), std::move(value));
    else
        known->second = std::move(value);
    return *this;
}

}  // namespace plinth::inline framework
