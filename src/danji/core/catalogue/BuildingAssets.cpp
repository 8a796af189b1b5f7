/*
 * Binds the materials for the complex's own buildings to their names in the catalogue.
 */
#include "danji/core/catalogue/BuildingAssets.h"

#include "engine/assets/Fields.h"

namespace plinth::danji {

// The strings are the keys in the group's file, so they have to change together with that file. A
// member can be renamed on its own, as long as its string stays.
void BuildingAssets::Describe(Fields& fields) {
    fields("NormalTransparentMaterial", NormalTransparentMaterial);
    fields("NormalTransparentTopMaterial", NormalTransparentTopMaterial);
    fields("DongTileMaterial", DongTileMaterial);
    fields("DongTileBottomMaterial", DongTileBottomMaterial);
    fields("DongTileSmallMaterial", DongTileSmallMaterial);
    fields("DongTileSmallBottomMaterial", DongTileSmallBottomMaterial);
    fields("DongEmptyMaterial", DongEmptyMaterial);
    fields("DongEmptyBottomMaterial", DongEmptyBottomMaterial);
    fields("DongRoofTopMaterial", DongRoofTopMaterial);
    fields("LandFillMaterial", LandFillMaterial);
    fields("OutlineDepthOnlyMaterial", OutlineDepthOnlyMaterial);
    fields("ShadowOnlyMaterial", ShadowOnlyMaterial);
}

}  // namespace plinth::danji
