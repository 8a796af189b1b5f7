#include "danji/DanjiComponents.h"

#include "danji/buildings/BuildingComponents.h"
#include "danji/scene/DanjiStaticAssets.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterDanjiComponents() {
    RegisterComponents<DanjiStaticAssets>();
    RegisterBuildingComponents();
}

}  // namespace plinth::danji
