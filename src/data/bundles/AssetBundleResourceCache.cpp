/*
 * Gives renderers that use equally named materials one common material, the first one met, and
 * remembers by bundle name which objects were already converted.
 */
#include "data/bundles/AssetBundleResourceCache.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline data {

void AssetBundleResourceCache::CollectMaterialsAndApply(const std::string& bundleName, const TemplateObjects& objects) {
    if (!processed.insert(bundleName).second)
        return;

    for (const Ref<SceneObject>& object : objects) {
        for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>()) {
            // Slots "Wall", null, "Wall" become two pointers to the first "Wall" collected, so
            // slots after a null move down by one.
            std::vector<MaterialPtr> shared;
            for (const MaterialPtr& material : renderer->materials)
                if (material)
                    shared.push_back(materials.try_emplace(material->name, material).first->second);
            renderer->materials = std::move(shared);
        }
    }
}

void AssetBundleResourceCache::DestroyGlobalMaterials() {
    processed.clear();
    materials.clear();
}

}  // namespace plinth::inline data
