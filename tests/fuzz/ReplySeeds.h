#pragma once

#include <string>
#include <vector>

namespace plinth::fuzz {

/// Inputs of the replies target: the sample's replies, cut down to a few records each.
std::vector<std::string> ReplySeeds();

}  // namespace plinth::fuzz
