/*
 * Binds the materials and furniture templates for interiors that come as bundled models to their
 * catalogue names.
 */
#include "danji/core/catalogue/InteriorV1Assets.h"

#include "engine/assets/Fields.h"

namespace plinth::danji {

void InteriorV1Assets::Describe(Fields& fields) {
    // A list of any length, unlike the arrays by kind of room in `InteriorAssets`, so a model's
    // material is not found here by its room.
    fields("HoModelMaterials", HoModelMaterials);
    fields("HoTourRoofMaterial", HoTourRoofMaterial);
    fields("HoTourRoofBathMaterial", HoTourRoofBathMaterial);
    fields("HoDoorCloseMaterial", HoDoorCloseMaterial);
    fields("DoorClose", DoorClose);
    fields("DoorV1", DoorV1);
    fields("WashTubV1", WashTubV1);
    fields("WashToiletV1", WashToiletV1);
    fields("WashBasinV1", WashBasinV1);
    fields("BedSmallV1", BedSmallV1);
    fields("BedLargeV1", BedLargeV1);
    fields("CouchV1", CouchV1);
    fields("TableSmallV1", TableSmallV1);
    fields("TableLargeV1", TableLargeV1);
}

}  // namespace plinth::danji
