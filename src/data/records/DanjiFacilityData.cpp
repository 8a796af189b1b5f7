/*
 * Turns a facility's encoded outlines into points, choosing by dimension which outlines apply, and
 * marks the kinds that get a tag. `Prepare` uses up its source texts, so it is meant to run once
 * per record.
 */
#include "data/records/DanjiFacilityData.h"

#include "framework/util/Base64Helper.h"

#include <algorithm>
#include <utility>

namespace plinth::inline data {
namespace {

constexpr std::string_view NeedTagFacilities[] = {"출입구",   "지하주차장입구", "놀이터",   "분리수거장",
                                                  "운동시설", "상가",           "보육시설", "정류장"};

}  // namespace

void DanjiFacilityData::Prepare() {
    const bool is2d = coordinatesDimention == "2D";
    // A polygon with a corner missing would be a different shape, so one bad value empties it;
    // other types lose just the bad points.
    const bool strict = coordinatesType == "POLYGON";
    const auto decode = [&](std::string_view text) {
        return ListFromCoords(Base64Helper::DecodeFloatArray(text), is2d, strict);
    };

    Coordinates = decode(coordinatesBase64);
    if (is2d) {
        HoleCoordinates = decode(holeCoordinatesBase64);
    } else {
        BoundaryCoordinates = decode(boundaryCoordinatesBase64);
        RoofTopCoordinates = decode(roofTopCoordinatesBase64);
    }
    HasTag = std::ranges::count(NeedTagFacilities, name) > 0;

    // Swapping with an empty string gives the memory back, which `clear` need not do.
    for (auto* text :
         {&coordinatesBase64, &boundaryCoordinatesBase64, &holeCoordinatesBase64, &roofTopCoordinatesBase64})
        std::string().swap(*text);
}

Polygon DanjiFacilityData::ListFromCoords(std::span<const float> coords, bool is2d, bool emptyIfDirty) {
    // `SanitizeCoords` works on this copy and serves only as a test; the points below come from
    // the untouched `coords`.
    std::vector<float> finite(coords.begin(), coords.end());
    if (!Base64Helper::SanitizeCoords(finite) && emptyIfDirty)
        return {};

    // Whole points go, because taking out single values would shift the axes of every later point.
    Polygon points = PointsFromCoords(coords, is2d);
    std::erase_if(points, [](Vec3 point) { return !IsFinite(point); });
    return points;
}

}  // namespace plinth::inline data
