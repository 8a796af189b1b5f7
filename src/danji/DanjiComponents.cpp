#include "danji/DanjiComponents.h"

#include "danji/buildings/BuildingComponents.h"
#include "danji/environment/EnvironmentComponents.h"
#include "danji/scene/DanjiStaticAssets.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterDanjiComponents() {
    RegisterComponents<DanjiStaticAssets>();
    RegisterBuildingComponents();
    RegisterEnvironmentComponents();
}

}  // namespace plinth::danji
