#pragma once

#include "engine/assets/AssetBundle.h"

#include <unordered_map>
#include <unordered_set>

namespace plinth::inline engine {
class Material;
}

namespace plinth::inline data {

/// Makes the objects of all bundles share one material for each name. Use `Service<AssetBundleResourceCache>()`.
class AssetBundleResourceCache {
public:
    /// Points the active renderers of a bundle's objects at the shared materials, and drops empty slots. Once per
    /// bundle.
    void CollectMaterialsAndApply(const std::string& bundleName, const TemplateObjects& objects);
    void DestroyGlobalMaterials();

    /// The complex that the materials were collected for.
    std::string GlobalDanjiId;

private:
    std::unordered_map<std::string, std::shared_ptr<Material>> materials;
    std::unordered_set<std::string> processed;
};

}  // namespace plinth::inline data
