#pragma once

#include "data/records/Danji.h"
#include "data/records/DanjiHoModelData.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline data {

/// A loaded complex as the scene takes it over. It owns the objects it lists, which are kept across scene loads.
struct DanjiFetcherResult {
    DanjiFetcherResult() = default;
    DanjiFetcherResult(const DanjiFetcherResult&) = delete;
    ~DanjiFetcherResult() { Release(); }

    plinth::Danji Danji;
    /// The levels of each room type's ground plan, by room type id. Empty when interiors come from bundles.
    std::unordered_map<int, std::vector<DanjiHoModelData>> HoModelData;
    /// The placements of each building; they point into `Danji`.
    std::unordered_map<BuildingId, std::span<const DanjiHoTransformData>> HoTransformByDong;

    /// The terrain: the complex's own tile, then the near and the far one. May be empty.
    std::vector<Ref<SceneObject>> GISInstances;
    /// The parent of idle interior models.
    Ref<SceneObject> HoModelRoot;
    /// An instance of the catalogue's first object, which carries `DanjiStaticAssets`. Empty when there is no
    /// catalogue.
    Ref<SceneObject> StaticAssets;

    /// Destroys the objects. The records stay, since the scene's components may read them until they are gone too.
    void Release();
};

}  // namespace plinth::inline data
