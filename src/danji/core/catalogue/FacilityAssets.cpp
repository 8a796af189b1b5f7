/*
 * Binds the templates and materials for plants, play areas, parking and small buildings to their
 * catalogue names. Each plant field is itself an object with variants and odds.
 */
#include "danji/core/catalogue/FacilityAssets.h"

#include "engine/assets/Fields.h"

namespace plinth::danji {

void PlantTemplates::Describe(Fields& fields) {
    fields("templates", templates);
    // Runs parallel to `templates`: odds of 3 and 1 plant the first variant three times in four.
    // Both lists have to grow and shrink together.
    fields("odds", odds);
}

void FacilityAssets::Describe(Fields& fields) {
    fields("TreeTemplates", TreeTemplates);
    fields("TreeOptimizeTemplates", TreeOptimizeTemplates);
    fields("FlowerTemplates", FlowerTemplates);
    fields("FlowerOptimizeTemplates", FlowerOptimizeTemplates);
    fields("BushTemplates", BushTemplates);
    fields("BushOptimizeTemplates", BushOptimizeTemplates);
    fields("PlayGroundTemplate", PlayGroundTemplate);
    fields("RecycleTemplate", RecycleTemplate);
    fields("BasementParkingTemplate", BasementParkingTemplate);
    // The order matters: a template without a car belongs after the first four.
    fields("ParkingTemplates", ParkingTemplates);
    fields("PlayGroundDecalTemplate", PlayGroundDecalTemplate);
    fields("GymDecalTemplate", GymDecalTemplate);
    fields("WaterDecalTemplate", WaterDecalTemplate);
    fields("PlaygroundEdgeMaterial", PlaygroundEdgeMaterial);
    fields("WaterEdgeMaterial", WaterEdgeMaterial);
    fields("WaterFloorMaterial", WaterFloorMaterial);
    fields("BuildingMaterial", BuildingMaterial);
    fields("BuildingTopMaterial", BuildingTopMaterial);
    fields("BuildingRoofTopMaterial", BuildingRoofTopMaterial);
}

}  // namespace plinth::danji
