#pragma once

#include "danji/environment/ground/TileBlending.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// The placement tool's ground: a complex's terrain tiles, blended into each other, to judge buildings on.
class DanjiToolGround final : public Component {
public:
    /// Takes the tiles over, and destroys those that it had.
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

    // Set by the tool.

    /// The child of a tile that carries its mesh.
    std::string GISTransformName;
    MaterialPtr GISExtendMapMaterial;
    TexturePtr EdgeFadeMask;
    /// Of the far tile, and of any other that has no picture.
    Color EdgeFadeColor{0.6226414f, 0.6226414f, 0.6226414f};
    Ref<SceneObject> LandFillMeshRoot, BackgroundDummyRoot;

private:
    Ref<MeshRenderer> FindGISRenderer(GISType type) const;
    std::optional<TileFacts> Adopt(GISType type);

    std::vector<Ref<SceneObject>> tiles;
};

}  // namespace plinth::danji
