/*
 * Finds a building's units by scanning the map in order; null if the id is missing.
 */
#include "data/records/Danji.h"

namespace plinth::inline data {

const DanjiDongHoData* Danji::FindDongHoData(BuildingId building) const {
    for (const auto& [id, units] : DongHoDataSet)
        if (id == building)
            return &units;
    return nullptr;
}

}  // namespace plinth::inline data
