#pragma once

#include "data/bundles/FetchItem.h"
#include "framework/lifecycle/ProjectConfig.h"

#include <span>

namespace plinth::inline engine {
class Material;
}

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::inline data {

/// Asks for the terrain of the launched complex and for the catalogue. `dataProvider` must outlive it.
AssetBundleFetchDescriptor DanjiAssetBundleFetchDescriptor(const PlinthDataProvider& dataProvider,
                                                           ProjectConfig config);

/// Knows the names of a complex's bundles. Only `GetDanjiRoomTypeAssetBundle` downloads; the rest give what is kept.
class DanjiAssetBundleHelper {
public:
    DanjiAssetBundleHelper(ProjectConfig config, AssetBundleManager& bundles)
        : config(std::move(config)), bundles(bundles) {}

    Task<TemplateObjects> GetDanjiRoomTypeAssetBundle(std::string danjiId, int roomTypeId, CancellationToken token);
    TemplateObjects GetCachedGisAssets(const std::string& danjiId);
    TemplateObjects GetCachedStaticAssets();
    /// New instances of the near and the far terrain, where those have bundles of their own.
    std::vector<Ref<SceneObject>> FindExtendGeometry(const std::string& danjiId);

    /// The names of a room type's models.
    std::vector<std::string> GetRoomTypeAssetKeys(const std::string& danjiId, int roomTypeId, int floorCount);
    /// The templates of a room type's models, each drawing with those of `hoModelMaterials` that it names.
    TemplateObjects GetRoomTypeAssets(const std::string& danjiId, int roomTypeId, int floorCount,
                                      std::span<const std::shared_ptr<Material>> hoModelMaterials);
    /// The templates of a room type's models as their bundles hold them: its own bundle's, then each level's.
    TemplateObjects GetRoomTypeModels(const std::string& danjiId, int roomTypeId, int floorCount);

private:
    ProjectConfig config;
    AssetBundleManager& bundles;
};

/// The name of a terrain's instance: the complex's id, with "_Near" for a tile "...x9" and "_Far" for a tile "...x8".
std::string AdjustExtendDanjiId(std::string_view geometryName, const std::string& danjiId);

}  // namespace plinth::inline data
