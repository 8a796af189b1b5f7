#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// The variants of one kind of plant.
struct PlantTemplates {
    void Describe(Fields& fields);

    std::vector<Ref<SceneObject>> templates;
    /// How often each is planted, relative to the others.
    std::vector<int> odds;
};

/// The catalogue's group for what stands on the grounds of a complex.
struct FacilityAssets {
    void Describe(Fields& fields);

    /// The optimised ones are for the lower tiers of device.
    PlantTemplates TreeTemplates, TreeOptimizeTemplates;
    PlantTemplates FlowerTemplates, FlowerOptimizeTemplates;
    PlantTemplates BushTemplates, BushOptimizeTemplates;

    /// Each has a child "Center", which is sunk by `DanjiFacility::ModelSink`.
    Ref<SceneObject> PlayGroundTemplate, RecycleTemplate;
    Ref<SceneObject> BasementParkingTemplate;
    /// Each has a "Parking_Line" that is long along its y; the first four have a car at "Center/Model".
    std::vector<Ref<SceneObject>> ParkingTemplates;
    Ref<SceneObject> PlayGroundDecalTemplate, GymDecalTemplate, WaterDecalTemplate;

    MaterialPtr PlaygroundEdgeMaterial, WaterEdgeMaterial, WaterFloorMaterial;
    MaterialPtr BuildingMaterial, BuildingTopMaterial, BuildingRoofTopMaterial;
};

}  // namespace plinth::danji
