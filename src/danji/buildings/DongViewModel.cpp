/*
 * Builds the walls as one mesh with a material slot per surface and clones the materials it needs,
 * so changes stay within this building. Night, ambient occlusion and opacity are then applied by
 * running over those clones. Night is the one gradual change: a task switches the materials in
 * turn, with a short random pause after each.
 */
#include "danji/buildings/DongViewModel.h"

#include "danji/buildings/geometry/Walls.h"
#include "danji/core/catalogue/BuildingAssets.h"
#include "engine/async/Waits.h"
#include "engine/system/Random.h"

namespace plinth::danji {
namespace {

constexpr float ShortestLightsPause = 0.06f, LongestLightsPause = 0.12f;

/// In the order of `WallSurface`.
std::array<MaterialPtr, WallSurfaceCount> SurfaceMaterials(const BuildingAssets& assets) {
    return {assets.DongTileMaterial,
            assets.DongTileBottomMaterial,
            assets.DongTileSmallMaterial,
            assets.DongTileSmallBottomMaterial,
            assets.DongEmptyMaterial,
            assets.DongEmptyBottomMaterial,
            assets.NormalTransparentTopMaterial};
}

}  // namespace

DongViewModel::DongViewModel(SceneObject& building, const Facade& facade, bool isDongBottomColor,
                             const BuildingAssets& assets) {
    const auto mesh = std::make_shared<Mesh>(BuildWalls(facade, isDongBottomColor));
    const auto shared = SurfaceMaterials(assets);
    std::vector<MaterialPtr> slots(WallSurfaceCount);
    for (std::size_t i = 0; i < WallSurfaceCount; ++i) {
        // Surfaces without triangles or without a shared material keep a null slot, so slot
        // numbers still match the mesh's triangle groups. The list of clones has no such gaps, and
        // its indices are therefore not surface numbers.
        if (shared[i] && !mesh->Triangles(i).empty())
            slots[i] = materials.emplace_back(shared[i]->Clone());
    }

    SceneObject& object = SceneObject::Create("CombinedDongViewRenderer", building);
    object.SetLayer(building.Layer());
    renderer = object.AddComponent<MeshRenderer>(mesh, std::move(slots));
    renderer->shadowMode = ShadowMode::Off;
}

void DongViewModel::SetNight(bool value) {
    // The exchange stores the new value and compares the old one, so repeating the current state
    // does not restart the lights.
    if (std::exchange(night, value) == value)
        return;

    // A switch still under way must stop first, or two tasks would set the same materials. The new
    // one starts again from the first material, so a half-finished change is overwritten.
    tasks.StopAll();
    tasks.Run(SwitchLights());
}

Task<> DongViewModel::SwitchLights() {
    for (const MaterialPtr& material : materials) {
        // Materials without an emission map are passed over without a pause.
        if (!material->GetTexture("_EmissionMap"))
            continue;

        material->SetKeyword("_EMISSION", night);
        co_await Delay(Random::Range(ShortestLightsPause, LongestLightsPause));
    }
}

void DongViewModel::OverrideSSAO(bool isOn) {
    for (const MaterialPtr& material : materials)
        material->SetKeyword("_OVERRIDESSAO", isOn);
}

void DongViewModel::SetOpacity(float alpha) {
    for (const MaterialPtr& material : materials)
        danji::SetOpacity(*material, alpha);
}

void SetOpacity(Material& material, float alpha) {
    // An alpha of 1.2 counts as opaque and is stored as 1.
    material.SetTransparent(alpha < 1);
    material.SetColor(material.GetColor().WithAlpha(std::min(alpha, 1.f)));
}

}  // namespace plinth::danji
