#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plinth::content {

/// The model house's music and effects, by file name, interleaved stereo at the mixer's rate.
std::vector<std::pair<std::string, std::vector<float>>> MakeSounds();

}  // namespace plinth::content
