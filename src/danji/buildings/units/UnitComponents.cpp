/*
 * Registers the panel manager, the panel's component and both kinds of tag with the component
 * registry in a single call.
 */
#include "danji/buildings/units/UnitComponents.h"

#include "danji/buildings/tags/ItemInfoTag.h"
#include "danji/buildings/tags/ItemSaleTypeTag.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterUnitComponents() {
    RegisterComponents<DanjiHoPanelManager, HoPanelComponent, ItemInfoTag, ItemSaleTypeTag>();
}

}  // namespace plinth::danji
