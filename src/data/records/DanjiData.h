#pragma once

#include <cstdint>
#include <string>
#include <vector>

// In every record, a field that the service sends is named exactly as its JSON key.

namespace plinth::inline data {

/// What the service calls `bd_id` or `areaBuildingId`.
using BuildingId = std::int64_t;

/// A geographic position in degrees.
struct LatLng {
    double lat = 0;
    double lng = 0;
};

/// A floor area in square metres, and in pyeong as it is displayed.
struct Area {
    float m2 = 0;
    std::string p;
};

/// What a room type is called when areas are shown in square metres and in pyeong.
struct RoomTypeTitle {
    std::string m2;
    std::string p;
};

/// A floor plan that units of a complex share.
struct RoomTypeData {
    int roomTypeId = 0;
    std::string name;
    RoomTypeTitle roomTypeTitle;
    Area 공급면적;          ///< Supply area.
    Area 전용면적;          ///< Exclusive area.
    int 세대수 = 0;         ///< Number of units.
    bool 임대여부 = false;  ///< Is a rental type.
};

/// The summary of a building.
struct DongData {
    int areaBuildingId = 0;
    std::string name;
    int 세대수 = 0;  ///< Number of units.
    int 층수 = 0;    ///< Number of floors.
};

/// An apartment complex, without its geometry.
struct DanjiData {
    std::string danjiName;
    LatLng danjiCenter;
    std::vector<DongData> dongs;
    std::vector<RoomTypeData> roomTypes;
    std::string 서비스구분;  ///< Service type, such as "청약중".
    int hoModelVersion = 0;

    /// Whether interiors are generated from ground plans, rather than taken from room-type bundles.
    bool UsesGroundPlans() const { return hoModelVersion == 2; }
};

/// Where the ground decal of a complex lies.
struct DanjiDecalData {
    float widthMeter = 0;
    float heightMeter = 0;
    float offsetWidthMeter = 0;
    float offsetHeightMeter = 0;

    bool isExtendedDecal = false;  ///< Set while loading: the mask also covers the surroundings.
};

/// Whether the service has 3D data for a complex.
struct PlinthExistData {
    bool exist = false;
};

}  // namespace plinth::inline data
