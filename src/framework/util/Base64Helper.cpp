/*
 * Unpacks Base64 coordinates into floats, and filters out those that are not finite as a separate
 * step, which the caller has to request.
 */
#include "framework/util/Base64Helper.h"

#include "engine/system/Base64.h"
#include "engine/system/Log.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace plinth::inline framework {

std::vector<float> Base64Helper::DecodeFloatArray(std::string_view base64) {
    // The bytes are copied unchanged, so the machine's byte order must be that of the payload.
    static_assert(std::endian::native == std::endian::little);
    const std::optional<std::string> bytes = DecodeBase64(base64);
    if (!bytes)
        throw std::invalid_argument("The coordinates are not valid Base64");
    if (bytes->size() % sizeof(float) != 0)
        throw std::invalid_argument("The coordinates end in the middle of a number");

    std::vector<float> values(bytes->size() / sizeof(float));
    // `memcpy` must not get a null pointer even for zero bytes, and an empty vector may return
    // one.
    if (!values.empty())
        std::memcpy(values.data(), bytes->data(), bytes->size());
    return values;
}

bool Base64Helper::SanitizeCoords(std::vector<float>& coords) {
    // Later values move up to fill a gap, so their indices change.
    const bool clean = std::erase_if(coords, [](float value) { return !std::isfinite(value); }) == 0;
    if (!clean)
        Log::Error("Coords are not clean");
    return clean;
}

}  // namespace plinth::inline framework
