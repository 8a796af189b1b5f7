#pragma once

#include <string>

namespace plinth::inline framework {

/// The text of a file or reply as UTF-8 without a mark. It is taken for UTF-8 unless its mark says UTF-16 or UTF-32.
std::string DecodeByMark(std::string bytes);

}  // namespace plinth::inline framework
