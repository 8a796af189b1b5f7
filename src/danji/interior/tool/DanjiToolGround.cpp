/*
 * Holds up to three terrain tiles, own, near and far, as children of one object and gives each
 * land mesh a material that blends it into its neighbours. Changing the ground destroys the old
 * tiles, places the object, adopts each tile while noting its bounds and picture, and only then
 * makes the materials, since each needs the facts of the tiles next to it. Later lookups go
 * through the stored tiles by type.
 */
#include "danji/interior/tool/DanjiToolGround.h"

#include "engine/physics/Collider.h"
#include "framework/util/DanjiLayer.h"

#include <algorithm>

namespace plinth::danji {

void DanjiToolGround::ChangeFloorFromData(std::vector<Ref<SceneObject>> gisInstances) {
    Release();
    tiles = std::move(gisInstances);
    Object().SetLocalPosition({});
    // The object must be in place before the tiles are adopted, because their world bounds are
    // recorded then and feed the blending.
    Object().SetLocalEulerAngles({0, 180, 0});

    // Listed from the inside out, so index i - 1 is the tile within and i + 1 the one around. The
    // index is also cast back to `GISType` below, so the order must match that enum.
    const std::array facts{Adopt(GISType::Normal), Adopt(GISType::Near), Adopt(GISType::Far)};
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (!facts[i])
            continue;

        // Each tile needs a copy of its own, as pictures and blend bounds differ.
        const MaterialPtr material = GISExtendMapMaterial->Clone();
        material->name = "GISExtendMapMaterial";
        material->SetTexture(property::BaseMap, facts[i]->picture);
        material->SetTexture("_EdgeFadeMaskMap", EdgeFadeMask);
        // The near tile gets both an inner and an outer neighbour; the other two get at most one.
        // A missing tile is not bridged: without the near one, own and far are not blended.
        if (i > 0 && facts[i - 1])
            SetInside(*material, facts[i]->bounds, facts[i - 1]->bounds);
        if (i + 1 < facts.size() && facts[i + 1])
            SetOutside(*material, facts[i]->bounds, *facts[i + 1]);
        FindGISRenderer(GISType(i))->SetMaterial(material);
    }
    SetActiveExtendGround(true);
}

std::optional<TileFacts> DanjiToolGround::Adopt(GISType type) {
    // Keeping the local transform makes the tile follow this object's half turn. A tile without a
    // land renderer is still adopted, but gives no facts.
    if (const Ref<SceneObject> tile = FindGroundInstance(type))
        tile->SetParent(Object(), Keep::Local);
    const Ref<MeshRenderer> land = FindGISRenderer(type);
    if (!land)
        return {};

    land->Object().SetLayer(DanjiLayer::Land);
    land->Object().GetOrAddComponent<MeshCollider>();
    land->shadowMode = ShadowMode::Off;

    const MaterialPtr own = land->SharedMaterial();
    if (const TexturePtr picture = own ? own->GetTexture() : nullptr; picture && type != GISType::Far)
        return TileFacts{land->WorldBounds(), picture};
    // A single pixel of the fade colour stands in as the picture, so the blending has a texture to
    // work with.
    return TileFacts{land->WorldBounds(), std::make_shared<Texture>(Image::Filled(1, 1, EdgeFadeColor))};
}

void DanjiToolGround::Release() {
    // The list is emptied before anything is destroyed, so a second call does nothing.
    for (const Ref<SceneObject>& tile : std::exchange(tiles, {}))
        Destroy(tile);
}

void DanjiToolGround::SetActiveExtendGround(bool active) {
    for (const GISType type : {GISType::Near, GISType::Far})
        if (const Ref<SceneObject> tile = FindGroundInstance(type))
            tile->SetActive(active);
}

void DanjiToolGround::ClearLandFillMesh() {
    if (LandFillMeshRoot)
        for (const Ref<SceneObject>& fill : LandFillMeshRoot->Children())
            Destroy(fill);
}

Ref<SceneObject> DanjiToolGround::FindGroundInstance(GISType type) const {
    const auto found =
        std::ranges::find_if(tiles, [&](const Ref<SceneObject>& tile) { return tile && GISTypeOf(*tile) == type; });
    return found == tiles.end() ? nullptr : *found;
}

Ref<MeshRenderer> DanjiToolGround::FindGISRenderer(GISType type) const {
    const Ref<SceneObject> tile = FindGroundInstance(type);
    const Ref<SceneObject> land = tile ? tile->FindChild(GISTransformName) : nullptr;
    return land ? land->GetComponent<MeshRenderer>() : nullptr;
}

MeshPtr DanjiToolGround::GetGroundMesh() const {
    const Ref<MeshRenderer> land = FindGISRenderer(GISType::Normal);
    return land && land->mesh ? std::make_shared<Mesh>(*land->mesh) : nullptr;
}

Bounds DanjiToolGround::GroundBounds() const {
    const Ref<MeshRenderer> land = FindGISRenderer(GISType::Normal);
    return land ? land->WorldBounds() : Bounds{};
}

Vec3 DanjiToolGround::ToLocalLandVertex(Vec3 point) const {
    // The rotation includes a half turn that undoes the one set in `ChangeFloorFromData`.
    return Euler(-90, 180, 0) * (point - Object().Position());
}

}  // namespace plinth::danji
