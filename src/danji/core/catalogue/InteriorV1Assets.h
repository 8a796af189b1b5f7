#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// The catalogue's part for interiors that come as models in bundles.
struct InteriorV1Assets {
    void Describe(Fields& fields);

    /// What those models may name in their `DanjiHoModelingMeta`.
    std::vector<MaterialPtr> HoModelMaterials;
    MaterialPtr HoTourRoofMaterial, HoTourRoofBathMaterial;
    /// Of door leaves, and of the frame of a door that leads nowhere.
    MaterialPtr HoDoorCloseMaterial, DoorClose;

    /// A unit box that stands on its origin, with the wall along x. Its first child keeps its thickness in any wall.
    Ref<SceneObject> DoorV1;
    /// Around its middle: 1 by 1 in plan, long along z, and centimetres high.
    Ref<SceneObject> WashTubV1;
    /// In centimetres around its middle, facing +z.
    Ref<SceneObject> WashToiletV1;
    /// In centimetres around its tap, with the wall towards +z.
    Ref<SceneObject> WashBasinV1;
    /// In metres, with the head towards -z. The mesh of the first child has the length along y, in centimetres.
    Ref<SceneObject> BedSmallV1, BedLargeV1;
    /// In metres from the foot of its back, facing +z.
    Ref<SceneObject> CouchV1;
    /// In metres, long along x.
    Ref<SceneObject> TableSmallV1, TableLargeV1;
};

}  // namespace plinth::danji
