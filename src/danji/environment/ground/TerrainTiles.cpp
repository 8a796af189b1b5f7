/*
 * Copies up to three ground tiles into the scene and gives them materials that fit together at
 * their borders. The constructor fills `renderers`, then ApplyMaterials collects the facts of all
 * tiles before it replaces any material. The later calls switch, lower or add colliders to those
 * same copies, and skip a type that has no tile.
 */
#include "danji/environment/ground/TerrainTiles.h"

#include "danji/core/catalogue/GroundAssets.h"
#include "engine/physics/Collider.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {
namespace {

// Runs from the inside out, and each type's value must equal its place here, as `renderers` and
// the facts are indexed both ways.
constexpr GISType AllTypes[] = {GISType::Normal, GISType::Near, GISType::Far};
constexpr GISType ExtendTypes[] = {GISType::Near, GISType::Far};

// Copies the whole source but returns the renderer of its named child. The copy is therefore the
// parent of the renderer's object, which is what the destructor and Lower act on.
Ref<MeshRenderer> CopyTile(SceneObject& ground, std::span<const Ref<SceneObject>> sources, GISType type) {
    const auto source = std::ranges::find_if(sources, [&](const Ref<SceneObject>& tile) {
        return tile && GISTypeOf(*tile) == type && tile->GetComponentInChildren<MeshRenderer>(Inactive::Include);
    });
    if (source == sources.end())
        return {};

    const Ref<SceneObject> child = Instantiate(**source, ground).FindChild(TerrainTiles::GISTransformName);
    return child ? child->GetComponent<MeshRenderer>() : nullptr;
}

TileFacts FactsOf(const MeshRenderer& tile, GISType type) {
    const MaterialPtr material = tile.SharedMaterial();
    // The outermost tile gets the plain green picture even if it has one of its own, and so does a
    // tile without a material or a picture.
    if (const TexturePtr picture = material ? material->GetTexture() : nullptr; picture && type != GISType::Far)
        return {tile.WorldBounds(), picture};

    // The shader paints pure green as open country.
    constexpr int Side = 64;
    return {tile.WorldBounds(), std::make_shared<Texture>(Image::Filled(Side, Side, {0, 1, 0}))};
}

}  // namespace

TerrainTiles::TerrainTiles(SceneObject& ground, std::span<const Ref<SceneObject>> sources, const GroundAssets& assets) {
    for (const GISType type : AllTypes)
        renderers[std::size_t(type)] = CopyTile(ground, sources, type);
    ApplyMaterials(assets);

    if (const Ref<MeshRenderer>& own = FindGISRenderer(GISType::Normal)) {
        own->Object().SetLayer(DanjiLayer::Land);
        own->Object().GetOrAddComponent<MeshCollider>();
    }
}

TerrainTiles::~TerrainTiles() {
    for (const Ref<MeshRenderer>& tile : renderers) {
        if (tile)
            Destroy(tile->Object().Parent());
    }
}

void TerrainTiles::ApplyMaterials(const GroundAssets& assets) {
    std::array<std::optional<TileFacts>, std::size(AllTypes)> facts;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (renderers[i])
            facts[i] = FactsOf(*renderers[i], AllTypes[i]);
    }
    // All tiles share the height range of the outermost one, or an empty default when that is
    // missing.
    const Bounds heights = facts.back() ? facts.back()->bounds : Bounds();

    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (!facts[i])
            continue;

        const MaterialPtr material = assets.GISExtendMapMaterial->Clone();
        // Each tile outwards draws one step later than the one inside it.
        material->queue += int(i);
        material->SetTexture(property::BaseMap, facts[i]->picture);
        material->SetTexture("_EdgeFadeMaskMap", assets.GroundEdgeFadeMask);
        material->SetFloat("_UseGroundColor", AllTypes[i] != GISType::Normal);
        material->SetFloat("_MinHeight", heights.min.y);
        material->SetFloat("_MaxHeight", heights.max.y);
        // Only direct neighbours are joined, so without the near tile the other two get no border
        // settings.
        if (i > 0 && facts[i - 1])
            SetInside(*material, facts[i]->bounds, facts[i - 1]->bounds);
        if (i + 1 < facts.size() && facts[i + 1])
            SetOutside(*material, facts[i]->bounds, *facts[i + 1]);

        renderers[i]->SetMaterial(material);
        renderers[i]->shadowMode = ShadowMode::Off;
    }

    if (facts[std::size_t(GISType::Near)]) {
        nearPicture = facts[std::size_t(GISType::Near)]->picture;
        nearPicture->FreePixels();
    }
}

void TerrainTiles::SetActiveExtendGround(bool active) {
    // The keyword needs the near tile as well, since the outside settings were made only if there
    // was one.
    if (const Ref<MeshRenderer>& own = FindGISRenderer(GISType::Normal))
        own->SharedMaterial()->SetKeyword(OutsideKeyword, active && FindGISRenderer(GISType::Near));

    for (const GISType type : ExtendTypes) {
        if (const Ref<MeshRenderer>& tile = FindGISRenderer(type))
            tile->SetEnabled(active);
    }
    if (nearPicture && !active)
        nearPicture->Unload();
}

void TerrainTiles::EnableExtendGroundColliders(bool enable) {
    for (const GISType type : ExtendTypes) {
        const Ref<MeshRenderer>& tile = FindGISRenderer(type);
        if (!tile)
            continue;

        tile->Object().SetLayer(enable ? DanjiLayer::ExtendLand : DanjiLayer::Default);
        // Removing the old collider at once keeps repeated calls from stacking a second one.
        DestroyImmediate(tile->Object().GetComponent<MeshCollider>());
        if (enable)
            tile->Object().AddComponent<MeshCollider>();
    }
}

// Counts from the current position, so two calls with 0.5 lower the tiles by 1.
void TerrainTiles::Lower(float metres) {
    for (const Ref<MeshRenderer>& tile : renderers) {
        if (!tile)
            continue;

        SceneObject& root = *tile->Object().Parent();
        root.SetPosition(root.Position() + axis::Down * metres);
    }
}

}  // namespace plinth::danji
