/*
 * Takes over up to three terrain tiles, normal, near and far, and gives each a material that
 * blends it with its neighbours. ChangeFloorFromData does this in two passes: Adopt first attaches
 * every tile, gives it a map material and measures it, then the blend materials are built from
 * those results. Other methods look a tile up by type in the stored list on each call, so they
 * follow a change of floor. The names and materials that the tool sets have to be in place before
 * the first tiles arrive.
 */
#include "danji/tool/DanjiToolGround.h"

#include "engine/physics/Collider.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "framework/util/DanjiLayer.h"
#include "framework/util/VectorExt.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// The side of the picture that stands in for a tile without one of its own.
constexpr int SolidSide = 2048;

}  // namespace

void DanjiToolGround::Initialize(std::vector<Ref<SceneObject>> gisInstances, const DanjiDecalData& decalData,
                                 TexturePtr decalMask) {
    MainCamera = Camera::Main();
    ChangeFloorFromData(std::move(gisInstances));
    DecalData = decalData;
    DecalMask = std::move(decalMask);
}

void DanjiToolGround::ChangeFloorFromData(std::vector<Ref<SceneObject>> gisInstances) {
    // The old tiles have to go before the list is overwritten, as it is what Release finds them
    // by.
    Release();
    LandFillMeshes.clear();
    tiles = std::move(gisInstances);
    // The object is placed before tiles are adopted: they keep their local placement under it, and
    // Adopt measures them in the world. Turning it later would leave the bounds in the materials
    // behind.
    Object().SetLocalPosition({});
    Object().SetLocalEulerAngles({0, 180, 0});

    // All tiles are adopted before any is blended, because each needs the bounds and map of its
    // neighbours. The order must follow the values of GISType, as the index is cast back to one
    // below.
    const std::array adopted{Adopt(GISType::Normal), Adopt(GISType::Near), Adopt(GISType::Far)};
    for (std::size_t i = 0; i < adopted.size(); ++i) {
        if (!adopted[i])
            continue;

        const TileFacts& own = adopted[i]->facts;
        // Each tile needs a copy of its own, since its picture and bounds would otherwise be
        // overwritten by the next tile's.
        const MaterialPtr material = GISExtendMapMaterial->Clone();
        material->name = "GISExtendMapMaterial";
        material->SetTexture(property::BaseMap, own.picture);
        material->SetTexture("_EdgeFadeMaskMap", EdgeFadeMask);
        // The normal tile has only an outside, the far tile only an inside, and the near tile
        // both. If the near tile is missing, the other two are not blended with each other.
        if (const auto& inside = i > 0 ? adopted[i - 1] : std::nullopt) {
            SetInside(*material, own.bounds, inside->facts.bounds);
            if (inside->map)
                material->SetTexture("_InsideMap", CreateGISRenderTexture(*inside->map));
        }
        if (const auto& outside = i + 1 < adopted.size() ? adopted[i + 1] : std::nullopt)
            SetOutside(*material, own.bounds,
                       {outside->facts.bounds, outside->map ? CreateGISRenderTexture(*outside->map) : nullptr});
        // This replaces the map material that Adopt put on the renderer. The neighbours still get
        // their pictures right, because they are drawn from the maps kept in the array.
        FindGISRenderer(GISType(i))->SetMaterial(material);
    }
    SetActiveExtendGround(true);
}

// A tile without a mesh child still becomes a child of the ground, but yields nothing and so takes
// no part in the blending.
std::optional<DanjiToolGround::Tile> DanjiToolGround::Adopt(GISType type) {
    const Ref<SceneObject> tile = FindGroundInstance(type);
    if (tile)
        tile->SetParent(Object(), Keep::Local);
    const Ref<MeshRenderer> land = FindGISRenderer(type);
    if (!land)
        return {};

    const MaterialPtr map = SetGISMapMaterial(*land, tile->Name());
    return Tile{{land->WorldBounds(), map ? map->GetTexture() : nullptr}, map};
}

MaterialPtr DanjiToolGround::SetGISMapMaterial(MeshRenderer& land, const std::string& name) const {
    land.Object().SetLayer(DanjiLayer::Land);
    land.Object().GetOrAddComponent<MeshCollider>();
    land.shadowMode = ShadowMode::Off;
    // Layer, collider and shadows are set before this exit, so a default tile can be hit like the
    // others.
    if (name == "default" || !GISMapMaterial)
        return land.SharedMaterial();

    const MaterialPtr own = land.SharedMaterial();
    TexturePtr picture = own ? own->GetTexture() : nullptr;
    // A far tile gets the plain colour even if it has a picture.
    if (!picture || name.find("_Far") != std::string::npos)
        picture = CreateSolidTexture(SolidSide, SolidSide, EdgeFadeColor);

    const MaterialPtr map = GISMapMaterial->Clone();
    map->name = "GISMapMaterial";
    map->SetTexture(property::BaseMap, picture);
    land.SetMaterial(map);
    return map;
}

Ref<SceneObject> DanjiToolGround::FindGISTransform(const Ref<SceneObject>& instance, std::string_view name) {
    return instance ? instance->FindChild(name) : nullptr;
}

Vec3 DanjiToolGround::GetCenterOf(std::span<const Vec3> points) {
    return Average(points);
}

std::shared_ptr<RenderTexture> DanjiToolGround::CreateGISRenderTexture(const Material& material) {
    const TexturePtr picture = material.GetTexture();
    // Without a picture the result is a single pixel that nothing is drawn into.
    auto target = std::make_shared<RenderTexture>(picture ? picture->Size() : IVec2(1), TargetFormat::Color);
    if (picture) {
        Material copy("passes/copy");
        copy.SetTexture("source", picture);
        // The tint goes into the picture, so a neighbour blends towards the colour that the tile
        // shows and not towards its bare texture.
        copy.SetColor("tint", material.GetColor());
        Service<RenderSystem>().Blit(copy, *target);
    }
    return target;
}

TexturePtr DanjiToolGround::CreateSolidTexture(int width, int height, Color color) {
    return std::make_shared<Texture>(Image::Filled(width, height, color));
}

void DanjiToolGround::Release() {
    // The list is emptied before the first tile is destroyed, so a second call finds nothing to
    // do.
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
    // Of several tiles of one type the first counts.
    const auto found =
        std::ranges::find_if(tiles, [&](const Ref<SceneObject>& tile) { return tile && GISTypeOf(*tile) == type; });
    return found == tiles.end() ? nullptr : *found;
}

Ref<MeshRenderer> DanjiToolGround::FindGISRenderer(GISType type) const {
    const Ref<SceneObject> land = FindGISTransform(FindGroundInstance(type), GISTransformName);
    return land ? land->GetComponent<MeshRenderer>() : nullptr;
}

MeshPtr DanjiToolGround::GetGroundMesh() const {
    const Ref<MeshRenderer> land = FindGISRenderer(GISType::Normal);
    // The caller gets its own mesh and can change it without altering the ground that is drawn.
    return land && land->mesh ? std::make_shared<Mesh>(*land->mesh) : nullptr;
}

Bounds DanjiToolGround::GroundBounds() const {
    const Ref<MeshRenderer> land = FindGISRenderer(GISType::Normal);
    return land ? land->WorldBounds() : Bounds{};
}

Vec3 DanjiToolGround::ToLocalLandVertex(Vec3 point) const {
    // The object's rotation and scale are not read: the fixed angles hold only while it keeps the
    // half turn from ChangeFloorFromData and is not scaled.
    return Euler(-90, 180, 0) * (point - Object().Position());
}

}  // namespace plinth::danji
