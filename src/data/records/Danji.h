#pragma once

#include "data/records/DanjiAroundData.h"
#include "data/records/DanjiDongData.h"
#include "data/records/DanjiDongHoData.h"
#include "data/records/DanjiFacilityData.h"
#include "data/records/ItemData.h"
#include "data/records/Prices.h"

#include <memory>

namespace plinth::inline engine {
class Texture;
}

namespace plinth::inline data {

/// A loaded complex. Its records stay where they are until `Release`, so the scene may point at them.
struct Danji {
    DanjiData Data;
    std::vector<DanjiDongData> Dongs;
    std::vector<DanjiFacilityData> FacilityDataSet;
    std::vector<DanjiFacilityData> FacilityBuildingDataSet;
    /// In the order of `Dongs`.
    std::vector<std::pair<BuildingId, DanjiDongHoData>> DongHoDataSet;
    std::optional<DanjiAroundData> Arounds;
    std::vector<ItemData> Items;
    std::optional<DanjiDecalData> Decal;
    std::shared_ptr<Texture> DecalMask;

    // The scene adds a building's prices when it first needs them.
    std::unordered_map<BuildingId, std::vector<DanjiHoPrice>> DanjiHoPrices;
    std::unordered_map<BuildingId, std::vector<DanjiHoPublicPrice>> DanjiHoPublicPrices;
    std::unordered_map<BuildingId, std::vector<DanjiHoPresalePrice>> DanjiHoPresalePrices;

    /// The units of a building, or null.
    const DanjiDongHoData* FindDongHoData(BuildingId building) const;
    void Release() { *this = {}; }
};

}  // namespace plinth::inline data
