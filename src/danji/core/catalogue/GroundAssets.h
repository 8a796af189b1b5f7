#pragma once

#include "danji/core/Seasons.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace plinth::danji {

/// The catalogue's group for terrain, roads, grass and the surrounding town.
struct GroundAssets {
    void Describe(Fields& fields);

    MaterialPtr GISExtendMapMaterial;
    TexturePtr GroundEdgeFadeMask;
    /// Carries the projector of the roads and grass.
    Ref<SceneObject> DefaultDecalTemplate;
    /// By season. Each paints every kind of ground in the mask, with that season's grass.
    std::array<MaterialPtr, SeasonCount> DecalGrassMaterials;
    MaterialPtr DanjiAreaBuildingMaterial;
    MaterialPtr DanjiAreaBuildingDecalMaterial;
};

}  // namespace plinth::danji
