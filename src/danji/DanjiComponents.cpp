/*
 * Gathers the scene's component registrations into one call: two classes are registered directly,
 * and the other groups by the functions of their own modules. It must run before a template that
 * uses these components is read, since templates find them through the registry.
 */
#include "danji/DanjiComponents.h"

#include "danji/DanjiScreens.h"
#include "danji/buildings/BuildingComponents.h"
#include "danji/buildings/units/UnitComponents.h"
#include "danji/camera/CameraComponents.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/environment/EnvironmentComponents.h"
#include "danji/interior/DanjiHoInteriorLightController.h"
#include "danji/launcher/LauncherComponents.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterDanjiComponents() {
    RegisterComponents<DanjiHoInteriorLightController>();
    RegisterContentComponents<DanjiStaticAssets>();
    RegisterBuildingComponents();
    RegisterScreenComponents();
    RegisterCameraComponents();
    RegisterEnvironmentComponents();
    RegisterUnitComponents();
    RegisterLauncherComponents();
}

}  // namespace plinth::danji
