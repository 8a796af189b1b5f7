#pragma once

#include <nlohmann/json_fwd.hpp>

namespace plinth::inline engine {

/// JSON that keeps the order of members. Source files that use it include "engine/assets/Json.h".
using Json = nlohmann::ordered_json;

}  // namespace plinth::inline engine
