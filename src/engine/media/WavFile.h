#pragma once

#include <span>
#include <string>

namespace plinth::inline engine {

/// A WAV file of 16-bit PCM that holds `samples`, interleaved stereo at the mixer's rate. Samples beyond ±1 are
/// clipped.
std::string EncodeWav(std::span<const float> samples);

}  // namespace plinth::inline engine
