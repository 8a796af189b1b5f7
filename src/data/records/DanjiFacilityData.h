#pragma once

#include "data/records/Polygon.h"

#include <optional>
#include <string>

namespace plinth::inline data {

/// How a facility is placed.
struct DanjiFacilityMeta {
    float direction = 0;  ///< Degrees about +y.
    int floor = 1;
    int ground = 0;
    bool allowRooftopDecal = false;
    float 도로폭 = 6.5f;  ///< Road width.
    int zOrder = 0;
    bool noLabel = false;
};

/// A feature of the ground, such as a road or a stand of trees, or a facility building.
struct DanjiFacilityData {
    std::string name;
    std::string coordinatesDimention;  ///< "2D" for a flat feature.
    std::string coordinatesType;       ///< "POLYGON" or "MULTIPOINT".
    std::string coordinatesBase64;
    std::string boundaryCoordinatesBase64;
    std::string holeCoordinatesBase64;
    std::string roofTopCoordinatesBase64;
    std::optional<DanjiFacilityMeta> meta;

    Polygon Coordinates;
    Polygon BoundaryCoordinates;  ///< 3D only.
    Polygon HoleCoordinates;      ///< 2D only.
    Polygon RoofTopCoordinates;   ///< 3D only.
    bool HasTag = false;          ///< Its kind gets a name tag.

    /// Decodes the Base64 texts and drops them.
    void Prepare();
    /// The finite points among `coords`; with `emptyIfDirty`, none at all unless every value is finite.
    static Polygon ListFromCoords(std::span<const float> coords, bool is2d, bool emptyIfDirty);
};

}  // namespace plinth::inline data
