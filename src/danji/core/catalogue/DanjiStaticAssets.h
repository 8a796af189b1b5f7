#pragma once

#include "data/loading/IDanjiStaticAssets.h"
#include "engine/scene/Component.h"

namespace plinth::danji {

struct BuildingAssets;
struct FacilityAssets;
struct GroundAssets;
struct InteriorAssets;
struct InteriorV1Assets;
struct UnitAssets;

/// The root of the catalogue bundle: the materials, textures and templates that every complex uses, in groups. Each
/// group is a struct with a `Describe`, declared in this folder and read from a file of the bundle.
class DanjiStaticAssets : public Component, public IDanjiStaticAssets {
public:
    void Describe(Fields& fields) override;
    Ref<SceneObject> DefaultTerrain() const override { return DefaultGISTemplate; }

    std::shared_ptr<const BuildingAssets> buildings;
    std::shared_ptr<const UnitAssets> units;
    std::shared_ptr<const GroundAssets> ground;
    std::shared_ptr<const FacilityAssets> facilities;
    std::shared_ptr<const InteriorAssets> interior;
    std::shared_ptr<const InteriorV1Assets> interiorV1;
    Ref<SceneObject> DefaultGISTemplate;
};

}  // namespace plinth::danji
