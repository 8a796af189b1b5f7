/*
 * Decodes the outlines of surrounding buildings, in place or on a worker thread.
 */
#include "data/records/DanjiAroundData.h"

#include "engine/async/Workers.h"

namespace plinth::inline data {

void DanjiAroundData::Prepare() {
    for (DanjiAroundBuildingsData& building : buildings)
        building.Coordinates = DecodePolygon(building.coordinatesBase64);
}

Task<DanjiAroundData> DanjiAroundData::PrepareAsync() && {
    // The record moves into the task and back out, leaving the caller's object moved-from.
    return RunOnWorker([record = std::move(*this)]() mutable {
        record.Prepare();
        return std::move(record);
    });
}

}  // namespace plinth::inline data
