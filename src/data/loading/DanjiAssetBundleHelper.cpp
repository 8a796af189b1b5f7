/*
 * Builds the bundle names of a complex from its ids and passes them to the bundle manager. The
 * fetch descriptor queues terrain and catalogue for start-up, room type bundles are downloaded on
 * request, and the other lookups read what the manager already holds. GetRoomTypeModels gathers a
 * room type's models, and both the name list and the material assignment build on it.
 */
#include "data/loading/DanjiAssetBundleHelper.h"

#include "data/bundles/AssetBundleManager.h"
#include "data/loading/DanjiHoModelingMeta.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/lifecycle/PlinthDataProvider.h"

#include <algorithm>

namespace plinth::inline data {
namespace {

constexpr const char* NearTile = "x9";
constexpr const char* FarTile = "x8";

std::string TerrainBundle(std::string_view danjiId) {
    // For the id "12" this is "danji/gis/12", to which FindExtendGeometry adds a tile, as in
    // "danji/gis/12x9". An id that is not one plain segment throws.
    return "danji/gis/" + BundleNameSegment(danjiId);
}

std::string CatalogueBundle(const ProjectConfig& config) {
    return config.Version + "/danji/danji";
}

std::string RoomTypeBundle(std::string_view danjiId, int roomTypeId) {
    return fmt::format("danji/roomtype/{}/{}", BundleNameSegment(danjiId), roomTypeId);
}

void ApplyNamedMaterials(SceneObject& model, std::span<const MaterialPtr> available) {
    const auto* meta = model.TryGet<DanjiHoModelingMeta>();
    if (!meta || meta->Materials.empty())
        return;

    // Follows the order of the meta's names, and a name without a match takes no slot. The names
    // "Floor" and "Wall" against available "Wall" and "Glass" give just "Wall".
    std::vector<MaterialPtr> materials;
    for (const std::string& name : meta->Materials) {
        const auto match = std::ranges::find_if(available, [&](const MaterialPtr& m) { return m && m->name == name; });
        if (match != available.end())
            materials.push_back(*match);
    }
    for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>())
        renderer->materials = materials;
}

}  // namespace

AssetBundleFetchDescriptor DanjiAssetBundleFetchDescriptor(const PlinthDataProvider& dataProvider,
                                                           ProjectConfig config) {
    // The id is read at each call, so a repeated Initialize sees the current one, while the
    // configuration is copied once.
    return [&dataProvider, config] {
        FetchItems items;
        items.push_back(std::make_unique<SceneObjectFetchItem>(TerrainBundle(dataProvider.Options().danjiId)));
        items.push_back(std::make_unique<SceneObjectFetchItem>(CatalogueBundle(config)));
        return items;
    };
}

Task<TemplateObjects> DanjiAssetBundleHelper::GetDanjiRoomTypeAssetBundle(std::string danjiId, int roomTypeId,
                                                                          CancellationToken token) {
    // As this is a coroutine, the exception for an unfit id arrives through the task, where the
    // awaiting code can handle it.
    co_return co_await bundles.GetAssets(RoomTypeBundle(danjiId, roomTypeId), token);
}

TemplateObjects DanjiAssetBundleHelper::GetCachedGisAssets(const std::string& danjiId) {
    return bundles.TryGetAssets(TerrainBundle(danjiId));
}

TemplateObjects DanjiAssetBundleHelper::GetCachedStaticAssets() {
    return bundles.TryGetAssets(CatalogueBundle(config));
}

std::vector<Ref<SceneObject>> DanjiAssetBundleHelper::FindExtendGeometry(const std::string& danjiId) {
    std::vector<Ref<SceneObject>> instances;
    // Near comes before far, and a tile whose bundle is not kept is passed over. The new name goes
    // to the instance, so the template keeps its own.
    for (const char* tile : {NearTile, FarTile})
        if (const TemplateObjects objects = bundles.TryGetAssets(TerrainBundle(danjiId) + tile); !objects.empty())
            instances.emplace_back(Instantiate(*objects.front()))->SetName(AdjustExtendDanjiId(tile, danjiId));
    return instances;
}

std::vector<std::string> DanjiAssetBundleHelper::GetRoomTypeAssetKeys(const std::string& danjiId, int roomTypeId,
                                                                      int floorCount) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& model : GetRoomTypeModels(danjiId, roomTypeId, floorCount))
        names.push_back(model->Name());
    return names;
}

TemplateObjects DanjiAssetBundleHelper::GetRoomTypeAssets(const std::string& danjiId, int roomTypeId, int floorCount,
                                                          std::span<const MaterialPtr> hoModelMaterials) {
    TemplateObjects models = GetRoomTypeModels(danjiId, roomTypeId, floorCount);
    // This changes the kept templates themselves, so instances made from them later draw with
    // these materials.
    for (const Ref<SceneObject>& model : models)
        ApplyNamedMaterials(*model, hoModelMaterials);
    return models;
}

TemplateObjects DanjiAssetBundleHelper::GetRoomTypeModels(const std::string& danjiId, int roomTypeId, int floorCount) {
    const std::string bundle = RoomTypeBundle(danjiId, roomTypeId);
    TemplateObjects models = bundles.TryGetAssets(bundle);
    // Level 0 is asked for even when floorCount is 0 or negative. With floorCount 2 the suffixes
    // are "_Level0" and "_Level1", and a level that is not kept adds nothing.
    for (int level = 0; level < std::max(floorCount, 1); ++level)
        std::ranges::copy(bundles.TryGetAssets(fmt::format("{}_Level{}", bundle, level)), std::back_inserter(models));
    return models;
}

std::string AdjustExtendDanjiId(std::string_view geometryName, const std::string& danjiId) {
    // A bare tile matches too, which is how FindExtendGeometry calls this: "x9" with the id "12"
    // gives "12_Near".
    if (geometryName.ends_with(NearTile))
        return danjiId + "_Near";
    return geometryName.ends_with(FarTile) ? danjiId + "_Far" : danjiId;
}

}  // namespace plinth::inline data
