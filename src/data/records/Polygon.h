#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace plinth::inline data {

/// Scene points. Buildings, units and surroundings are triangle lists; facilities may be outlines or point sets.
using Polygon = std::vector<Vec3>;

/// A reply that cannot be understood: bad JSON, a value of the wrong kind or a broken polygon.
class MalformedData : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Triples (a, b, c) become (a, c, b), or with `is2d` pairs (a, b) become (a, 0, b). Raises `MalformedData`.
Polygon PointsFromCoords(std::span<const float> coords, bool is2d = false);
/// Decodes a payload of triples. Raises `std::invalid_argument` unless it is Base64 of whole floats.
Polygon DecodePolygon(std::string_view base64);

}  // namespace plinth::inline data
