/*
 * Merges renderers in two passes. The first sorts every material slot into a batch and destroys
 * the source objects; the second builds one object for each batch. Callers must not use the
 * objects they passed in afterwards.
 */
#include "danji/interior/CombineRenderers.h"

#include "danji/interior/LevelParts.h"
#include "engine/Engine.h"
#include "engine/geometry/MeshExtensions.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

#include <algorithm>

namespace plinth::danji {

namespace {

struct BatchKey {
    Ref<SceneObject> parent;
    MaterialPtr material;
    ShadowMode shadows;

    bool operator==(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    std::vector<CombineInstance> instances;
};

void Collect(std::vector<Batch>& batches, const Ref<SceneObject>& parent, const MeshRenderer& renderer) {
    // Vertices go into the parent's space, because the merged object is created under that parent
    // without a transform of its own. An offset set on a source object thus ends up in the merged
    // mesh.
    const Mat4 toParent = parent->WorldToLocal() * renderer.Object().LocalToWorld();
    // Only slots with both a material and a submesh count: three submeshes with two materials give
    // two slots, and a renderer without a mesh gives none.
    const std::size_t slots =
        renderer.mesh ? std::min(renderer.materials.size(), renderer.mesh->SubMeshes().size()) : 0;

    for (std::size_t slot = 0; slot < slots; ++slot) {
        const BatchKey key{parent, renderer.materials[slot], renderer.shadowMode};
        if (!key.material)
            continue;

        const auto found = std::ranges::find(batches, key, &Batch::key);
        Batch& batch = found == batches.end() ? batches.emplace_back(Batch{key, {}}) : *found;
        batch.instances.push_back({renderer.mesh, toParent, slot});
    }
}

}  // namespace

void CombineRenderers(std::span<const Ref<SceneObject>> objects) {
    std::vector<Batch> batches;
    for (const Ref<SceneObject>& object : objects) {
        for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
            Collect(batches, object->Parent(), *renderer);
        // By now the parent has been read and the matrices worked out, so the object's transform
        // is no longer needed.
        DestroyImmediate(object);
    }

    for (const auto& [key, instances] : batches) {
        SceneObject& merged = SceneObject::Create(key.material->name, key.parent);
        auto& renderer = merged.AddComponent<MeshRenderer>(MeshExtensions::Combine(instances), key.material);
        InitRenderer(renderer, key.shadows);
        // The object is named after its material, so it is the material's name that must contain
        // "floor", in lower case, for reflections.
        renderer.reflective = Service<PlinthQualitySetting>().SSRR && merged.Name().find("floor") != std::string::npos;
    }
}

}  // namespace plinth::danji
