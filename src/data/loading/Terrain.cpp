/*
 * Builds a complex's terrain from its cached tiles. A single tile is joined by the extended
 * geometry, while no tile at all leads to the catalogue's default terrain. Whatever was gathered
 * is then kept across scene loads.
 */
#include "data/loading/Terrain.h"

#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/IDanjiStaticAssets.h"
#include "engine/scene/Scenes.h"

namespace plinth::inline data {
namespace {

// What modelling tools leave in an exported scene.
constexpr std::string_view Leftovers[] = {"Camera", "Cube", "Light"};

SceneObject& InstantiateTile(SceneObject& tile, const std::string& name) {
    // The name and the hidden leftovers apply to the new instance, not to the cached tile.
    // Leftovers are deactivated, not destroyed.
    return Instantiate(tile, {}, [&](SceneObject& instance) {
        instance.SetName(name);
        for (const std::string_view leftover : Leftovers)
            if (const Ref<SceneObject> child = instance.FindChild(leftover))
                child->SetActive(false);
    });
}

Ref<SceneObject> DefaultTerrainOf(const Ref<SceneObject>& catalogue) {
    // Null both without a catalogue and when its object lacks the component.
    const auto* assets = catalogue ? catalogue->TryGet<IDanjiStaticAssets>() : nullptr;
    return assets ? assets->DefaultTerrain() : nullptr;
}

}  // namespace

std::vector<Ref<SceneObject>> InstantiateTerrain(DanjiAssetBundleHelper& bundles, const std::string& danjiId,
                                                 const Ref<SceneObject>& catalogue) {
    std::vector<Ref<SceneObject>> terrain;
    for (const Ref<SceneObject>& tile : bundles.GetCachedGisAssets(danjiId))
        terrain.emplace_back(InstantiateTile(*tile, AdjustExtendDanjiId(tile->Name(), danjiId)));

    // The order matters: the fallback below is used only if the list is still empty after this.
    if (terrain.size() == 1)
        std::ranges::copy(bundles.FindExtendGeometry(danjiId), std::back_inserter(terrain));
    if (const Ref<SceneObject> fallback = DefaultTerrainOf(catalogue); terrain.empty() && fallback)
        terrain.emplace_back(Instantiate(*fallback))->SetName(fallback->Name());

    for (const Ref<SceneObject>& tile : terrain)
        Service<Scenes>().KeepAcrossLoads(*tile);
    return terrain;
}

}  // namespace plinth::inline data
