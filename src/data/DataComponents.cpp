/*
 * Makes DanjiHoModelingMeta known to the component registry, so that content can name it.
 */
#include "data/DataComponents.h"

#include "data/loading/DanjiHoModelingMeta.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::inline data {

void RegisterDataComponents() {
    RegisterContentComponents<DanjiHoModelingMeta>();
}

}  // namespace plinth::inline data
