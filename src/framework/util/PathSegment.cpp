/*
 * Percent-encodes a text for use as one path segment.
 */
#include "framework/util/PathSegment.h"

#include "engine/net/Url.h"

#include <fmt/format.h>
#include <stdexcept>

namespace plinth::inline framework {

std::string EncodePathSegment(std::string_view text) {
    // Percent-encoding leaves dots as they are, so these would still mean the current or parent
    // folder.
    if (text == "." || text == "..")
        throw std::invalid_argument(fmt::format("\"{}\" cannot be part of a path", text));
    return PercentEncode(text);
}

}  // namespace plinth::inline framework
