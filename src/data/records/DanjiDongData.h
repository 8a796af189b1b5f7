#pragma once

#include "data/records/DanjiData.h"
#include "data/records/Polygon.h"

#include <optional>

namespace plinth::inline data {

/// The identity of a building.
struct DanjiDongMeta {
    BuildingId bd_id = 0;
    std::string 동;      ///< Building name.
    float 지면높이 = 0;  ///< Ground height.
};

/// The room type that a part of a building belongs to.
struct DanjiRoomTypeMeta {
    int 룸타입id = 0;  ///< Room type id; 0 for none.
};

/// The part of a building that one room type takes up.
struct DanjiRoomTypeData {
    std::vector<std::string> coordinatesBase64s;
    DanjiRoomTypeMeta meta;

    std::vector<Polygon> Coordinates;
};

/// The structures on a building's roof.
struct DanjiRoofTopData {
    std::vector<std::string> coordinatesBase64s;

    std::vector<Polygon> Coordinates;
};

/// The geometry of a building, in its own coordinates.
struct DanjiDongData {
    std::vector<DanjiRoomTypeData> roomTypes;
    DanjiDongMeta meta;
    std::optional<DanjiRoofTopData> roofTops;

    bool absent = false;  ///< The reply had null in its place. Never set in a complex that passed validation.

    /// Decodes the Base64 texts into `Coordinates` and drops them.
    void Prepare();
};

}  // namespace plinth::inline data
