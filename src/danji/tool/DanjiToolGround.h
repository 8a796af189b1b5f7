#pragma once

#include "danji/environment/ground/TileBlending.h"
#include "data/records/DanjiData.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// The placement tool's ground: a complex's terrain tiles, blended into each other, to judge buildings on.
class DanjiToolGround final : public Component {
public:
    /// Takes the tiles over, with the complex's ground decal.
    void Initialize(std::vector<Ref<SceneObject>> gisInstances, const DanjiDecalData& decalData, TexturePtr decalMask);
    /// Takes the tiles over, and destroys those that it had and the land fills.
    void ChangeFloorFromData(std::vector<Ref<SceneObject>> gisInstances);
    /// Work starts on the own tile alone.
    void Begin() { SetActiveExtendGround(false); }
    void End() { Destroy(BackgroundDummyRoot); }
    /// Destroys the tiles.
    void Release();

    /// Shows or hides the near and far tiles.
    void SetActiveExtendGround(bool active);
    void ClearLandFillMesh();

    /// Empty when there is no such tile.
    Ref<SceneObject> FindGroundInstance(GISType type) const;
    /// A copy of the own tile's mesh; null without one.
    MeshPtr GetGroundMesh() const;
    /// Of the own tile; zero without one.
    Bounds GroundBounds() const;
    /// From the world into the axes of a land mesh as it was exported, with z up.
    Vec3 ToLocalLandVertex(Vec3 point) const;

    /// The child of `instance` that carries its mesh; empty without one.
    static Ref<SceneObject> FindGISTransform(const Ref<SceneObject>& instance, std::string_view name);
    /// The mean of the points; zero for none.
    static Vec3 GetCenterOf(std::span<const Vec3> points);
    /// A picture of `material`'s base map as that material draws it, of the same size.
    static std::shared_ptr<RenderTexture> CreateGISRenderTexture(const Material& material);
    static TexturePtr CreateSolidTexture(int width, int height, Color color);

    // Set by the tool.

    /// The child of a tile that carries its mesh.
    std::string GISTransformName;
    /// Of a tile's own picture; a tile named "default" keeps the material it has.
    MaterialPtr GISMapMaterial;
    MaterialPtr GISExtendMapMaterial;
    TexturePtr EdgeFadeMask;
    /// Of the far tile, and of any other that has no picture.
    Color EdgeFadeColor{0.6226414f, 0.6226414f, 0.6226414f};
    Ref<SceneObject> LandFillMeshRoot, BackgroundDummyRoot;
    /// Made by the tool; they go with the tiles.
    std::vector<MeshPtr> LandFillMeshes;

    // Kept by `Initialize`.
    Ref<Camera> MainCamera;
    DanjiDecalData DecalData;
    TexturePtr DecalMask;

private:
    struct Tile {
        TileFacts facts;
        MaterialPtr map;
    };

    Ref<MeshRenderer> FindGISRenderer(GISType type) const;
    std::optional<Tile> Adopt(GISType type);
    MaterialPtr SetGISMapMaterial(MeshRenderer& land, const std::string& name) const;

    std::vector<Ref<SceneObject>> tiles;
};

}  // namespace plinth::danji
