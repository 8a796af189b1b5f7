#pragma once

#include <string>
#include <string_view>

namespace plinth::inline framework {

/// Makes text from outside one segment of a URL or file path. Throws `std::invalid_argument` for "." and "..".
std::string EncodePathSegment(std::string_view text);

}  // namespace plinth::inline framework
