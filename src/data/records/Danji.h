#pragma once

#include "data/records/DanjiAroundData.h"
#include "data/records/DanjiDongData.h"
#include "data/records/DanjiDongHoData.h"
#include "data/records/DanjiFacilityData.h"
#include "data/records/ItemData.h"
#include "data/records/Prices.h"
#include "engine/util/OrderedMap.h"

#include <memory>

namespace plinth::inline engine {
class Texture;
}

namespace plinth::inline data {

/// A loaded complex. Its records never move and outlive the scene's objects, which may point at them.
struct Danji {
    DanjiData Data;
    std::vector<DanjiDongData> Dongs;
    std::vector<DanjiFacilityData> FacilityDataSet;
    std::vector<DanjiFacilityData> FacilityBuildingDataSet;
    /// In the order of `Dongs`.
    OrderedMap<BuildingId, DanjiDongHoData> DongHoDataSet;
    std::optional<DanjiAroundData> Arounds;
    std::vector<ItemData> Items;
    std::optional<DanjiDecalData> Decal;
    std::shared_ptr<Texture> DecalMask;

    // The scene adds a building's prices when it first needs them.
    std::unordered_map<BuildingId, std::vector<DanjiHoPrice>> DanjiHoPrices;
    std::unordered_map<BuildingId, std::vector<DanjiHoPublicPrice>> DanjiHoPublicPrices;
    std::unordered_map<BuildingId, std::vector<DanjiHoPresalePrice>> DanjiHoPresalePrices;
};

}  // namespace plinth::inline data
