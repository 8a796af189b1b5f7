#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline engine {

/// The standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);
/// None unless the text is standard, padded Base64. White space is skipped.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace plinth::inline engine
