/*
 * Binds the ground group's materials, mask and decal template to their catalogue names.
 */
#include "danji/core/catalogue/GroundAssets.h"

#include "engine/assets/Fields.h"

namespace plinth::danji {

void GroundAssets::Describe(Fields& fields) {
    fields("GISExtendMapMaterial", GISExtendMapMaterial);
    fields("GroundEdgeFadeMask", GroundEdgeFadeMask);
    fields("DefaultDecalTemplate", DefaultDecalTemplate);
    // Indexed by `Seasons`, so the file has to list spring first and winter last.
    fields("DecalGrassMaterials", DecalGrassMaterials);
    fields("DanjiAreaBuildingMaterial", DanjiAreaBuildingMaterial);
    fields("DanjiAreaBuildingDecalMaterial", DanjiAreaBuildingDecalMaterial);
}

}  // namespace plinth::danji
