#include "danji/DanjiComponents.h"

#include "danji/scene/DanjiStaticAssets.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterDanjiComponents() {
    RegisterComponents<DanjiStaticAssets>();
}

}  // namespace plinth::danji
