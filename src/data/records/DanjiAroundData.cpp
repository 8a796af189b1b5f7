#include "data/records/DanjiAroundData.h"

namespace plinth::inline data {

void DanjiAroundData::Prepare() {
    for (DanjiAroundBuildingsData& building : buildings)
        building.Coordinates = DecodePolygon(building.coordinatesBase64);
}

}  // namespace plinth::inline data
