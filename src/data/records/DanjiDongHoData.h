#pragma once

#include "data/records/DanjiHoTransformData.h"

#include <unordered_map>

namespace plinth::inline data {

/// The extra data of a complex's units, by unit id.
using HoExtraDataById = std::unordered_map<int, const DanjiHoExtraData*>;

/// The building that a list of units belongs to.
struct DanjiBuildingMeta {
    std::string 동;      ///< Building name.
    float 지면높이 = 0;  ///< Ground height.
};

/// The units of a building.
struct DanjiBuildingData {
    std::vector<DanjiHoData> hos;
    DanjiBuildingMeta meta;

    /// Decodes each unit's footprint into `Coordinates` and drops its source.
    void Prepare();
    /// Gives each unit its extra data.
    void PostPrepare(const HoExtraDataById& extraData);
    /// The numbered units in facade order: line by line, each from the top floor down.
    std::vector<const DanjiHoData*> Sort() const;
};

/// Finds the units that placements show. Make one per building, which must outlive it.
class HoIndex {
public:
    explicit HoIndex(const DanjiBuildingData& building);

    /// The first unit with the placement's id or, if it has none, its unit number; or null.
    const DanjiHoData* FindHo(const DanjiHoTransformData& placement) const;

private:
    std::unordered_map<int, const DanjiHoData*> byId;
    std::unordered_map<std::string_view, const DanjiHoData*> byNumber;
};

/// The units of a building with the placements of their interiors.
struct DanjiDongHoData {
    DanjiBuildingData building;
    std::vector<DanjiHoTransformData> transforms;
    std::vector<DanjiHoExtraData> hos;
};

}  // namespace plinth::inline data
