#pragma once

#include "danji/environment/ground/TileBlending.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <span>

namespace plinth::danji {

struct GroundAssets;

/// The terrain: up to three concentric tiles, whose materials blend them into one landscape.
class TerrainTiles {
public:
    /// The child of a tile that carries its mesh.
    static constexpr std::string_view GISTransformName = "EXPORT_NORVALE_MAP_2D_NORVALE";

    /// Copies the first of `sources` of each kind, which its name tells, under `ground`. The own tile becomes `Land`.
    TerrainTiles(SceneObject& ground, std::span<const Ref<SceneObject>> sources, const GroundAssets& assets);
    TerrainTiles(const TerrainTiles&) = delete;
    ~TerrainTiles();

    /// Empty when there is no such tile.
    const Ref<MeshRenderer>& FindGISRenderer(GISType type) const { return renderers[std::size_t(type)]; }

    /// Shows the near and far tiles; without them the own tile ends in haze. The near tile shows only from inside a
    /// unit, so its picture waits as a file until then: its first drawing decodes it a band at a time, so that its
    /// pixels are never held whole beside the driver's copy, and hiding it hands that copy back.
    void SetActiveExtendGround(bool active);
    /// Whether the near and far tiles can be hit, on the layer `ExtendLand`.
    void EnableExtendGroundColliders(bool enable);
    void Lower(float metres);

private:
    void ApplyMaterials(const GroundAssets& assets);

    std::array<Ref<MeshRenderer>, 3> renderers;
    TexturePtr nearPicture;
};

}  // namespace plinth::danji
