#include "danji/DanjiComponents.h"

#include "danji/buildings/BuildingComponents.h"
#include "danji/buildings/units/UnitComponents.h"
#include "danji/environment/EnvironmentComponents.h"
#include "danji/camera/CameraComponents.h"
#include "danji/scene/DanjiStaticAssets.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterDanjiComponents() {
    RegisterComponents<DanjiStaticAssets>();
    RegisterBuildingComponents();
    RegisterCameraComponents();
    RegisterEnvironmentComponents();
    RegisterUnitComponents();
}

}  // namespace plinth::danji
