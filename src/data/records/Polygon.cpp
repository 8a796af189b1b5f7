/*
 * Groups flat float arrays into scene points and refuses arrays that do not divide into whole
 * points.
 */
#include "data/records/Polygon.h"

#include "framework/util/Base64Helper.h"

#include <fmt/format.h>

namespace plinth::inline data {

Polygon PointsFromCoords(std::span<const float> coords, bool is2d) {
    const std::size_t stride = is2d ? 2 : 3;
    // An empty array passes and gives no points; seven values read as triples raise the error.
    if (coords.size() % stride != 0)
        throw MalformedData(fmt::format("{} values do not make points of {}", coords.size(), stride));

    Polygon points;
    points.reserve(coords.size() / stride);
    for (std::size_t i = 0; i < coords.size(); i += stride)
        points.emplace_back(coords[i], is2d ? 0 : coords[i + 2], coords[i + 1]);
    return points;
}

Polygon DecodePolygon(std::string_view base64) {
    return PointsFromCoords(Base64Helper::DecodeFloatArray(base64));
}

}  // namespace plinth::inline data
