#pragma once

#include "engine/render/Material.h"

namespace plinth::inline engine {
class Fields;
}

namespace plinth::danji {

/// The catalogue's materials for the complex's own buildings.
struct BuildingAssets {
    void Describe(Fields& fields);

    /// The room-type tint that lies over the walls, and the roof.
    MaterialPtr NormalTransparentMaterial, NormalTransparentTopMaterial;
    /// Walls: wide and narrow ones with windows, and blank ones, each also as the base of a tall building.
    /// A unit of texture coordinates is one bay across and one floor up.
    MaterialPtr DongTileMaterial, DongTileBottomMaterial;
    MaterialPtr DongTileSmallMaterial, DongTileSmallBottomMaterial;
    MaterialPtr DongEmptyMaterial, DongEmptyBottomMaterial;

    MaterialPtr DongRoofTopMaterial;
    /// The skirt down to the land.
    MaterialPtr LandFillMaterial;
    MaterialPtr OutlineDepthOnlyMaterial, ShadowOnlyMaterial;
};

}  // namespace plinth::danji
