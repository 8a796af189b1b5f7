#pragma once

#include <string>
#include <string_view>

namespace plinth::inline engine {

/// The code points of a text. Whatever is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace plinth::inline engine
