#pragma once

#include <string>
#include <string_view>

namespace plinth::inline engine {

/// Escapes every byte but letters, digits and "-._~", so that `text` can be one path segment, query or form value.
std::string PercentEncode(std::string_view text);

/// "scheme://host[:port]" as a browser writes it; empty unless `url` is an absolute http or https address.
std::string OriginOf(std::string_view url);

inline bool IsHttpUrl(std::string_view url) {
    return !OriginOf(url).empty();
}

}  // namespace plinth::inline engine
