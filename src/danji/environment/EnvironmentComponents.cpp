/*
 * Registers the component types of the environment, the tree entity as content and the others as
 * ordinary components. A new type has to be added to a list by hand. `UVHelper` here is the one
 * from the buildings' geometry header, not the environment's namespace.
 */
#include "danji/environment/EnvironmentComponents.h"

#include "danji/buildings/geometry/UVHelper.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/environment/DanjiGround.h"
#include "danji/environment/DanjiSunPosition.h"
#include "danji/environment/facilities/kinds/DanjiFacilityTreeEntity.h"
#include "danji/environment/sun/DanjiLightController.h"
#include "danji/environment/surroundings/AroundDanjiCanvas.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterEnvironmentComponents() {
    RegisterContentComponents<DanjiFacilityTreeEntity>();
    RegisterComponents<DanjiGround, DanjiAreaBuildings, AroundDanjiCanvas, DanjiSunPosition, DanjiLightController,
                       UVHelper>();
}

}  // namespace plinth::danji
