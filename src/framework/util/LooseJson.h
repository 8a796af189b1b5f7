#pragma once

#include "engine/assets/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline framework {

/// Throws `std::invalid_argument`, without quoting the text, unless it is a JSON object.
Json ParseJsonObject(std::string_view text);

/// A string, number or boolean as text; none for null. Throws `std::invalid_argument` for an object or an array.
std::optional<std::string> ScalarText(const Json& value);
/// The same for a member, which may be absent.
std::optional<std::string> TextMember(const Json& object, const char* key);

/// Compact unless `indent` is given. Bytes that are not UTF-8 are replaced, where `dump` would throw.
std::string JsonText(const Json& value, int indent = -1);

}  // namespace plinth::inline framework
