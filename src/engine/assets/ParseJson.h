#pragma once

#include "engine/assets/JsonFwd.h"

#include <string_view>

namespace plinth::inline engine {

/// Copying and walking JSON recurse, so a text from outside must not nest without end.
constexpr int DeepestJson = 128;

/// Throws `std::invalid_argument`, whose message may quote the text, unless it is JSON no deeper than `DeepestJson`.
Json ParseJson(std::string_view text);

}  // namespace plinth::inline engine
