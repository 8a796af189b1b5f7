#pragma once

#include <string_view>
#include <vector>

namespace plinth::inline framework {

/// The coordinate payloads of REST replies.
namespace Base64Helper {

/// Little-endian 32-bit floats. Throws `std::invalid_argument` unless the text is Base64 of whole floats. Thread-safe.
std::vector<float> DecodeFloatArray(std::string_view base64);
/// Removes NaN and infinite values. Logs an error and returns false when there were any.
bool SanitizeCoords(std::vector<float>& coords);

}  // namespace Base64Helper

}  // namespace plinth::inline framework
