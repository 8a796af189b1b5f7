#pragma once

#include "data/records/DanjiData.h"
#include "data/records/Polygon.h"
#include "engine/async/Task.h"

namespace plinth::inline data {

/// The identity and kind of a surrounding building.
struct DanjiAroundMeta {
    std::int64_t id = 0;
    BuildingId bd_id = 0;
    int 층 = 0;  ///< Number of floors.
    std::string type;
    std::string 건물용도;  ///< Building use.
};

/// A building near the complex.
struct DanjiAroundBuildingsData {
    std::string coordinatesBase64;
    DanjiAroundMeta meta;

    Polygon Coordinates;

    /// Whether it belongs to a complex that the service knows.
    bool IsHS() const { return meta.type == "hs"; }
};

/// A neighbouring complex.
struct AroundDanjiData {
    int areaDanjiId = 0;
    std::string areaDanjiName;
    std::vector<int> buildingIds;
    bool underConstruction = false;
    std::string 사용승인일;  ///< Date of the approval for use.
    int 세대수 = 0;          ///< Number of units.
    LatLng danjiCenter;
};

/// One ring of a complex's surroundings.
struct DanjiAroundData {
    std::vector<DanjiAroundBuildingsData> buildings;
    std::vector<AroundDanjiData> danjis;

    /// Decodes each building's `Coordinates`.
    void Prepare();
    /// Takes the record to a worker thread, and gives it back prepared.
    Task<DanjiAroundData> PrepareAsync() &&;
};

}  // namespace plinth::inline data
