/*
 * Puts the building components that templates may name into the registry, through one call to
 * `RegisterBuildingComponents`.
 */
#include "danji/buildings/BuildingComponents.h"

#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/labels/DongTitle.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterBuildingComponents() {
    RegisterComponents<DanjiRenderer, DongTitle>();
}

}  // namespace plinth::danji
