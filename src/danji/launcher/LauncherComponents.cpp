/*
 * Registers the launcher screen and its complex tab as components, so that one call covers both.
 */
#include "danji/launcher/LauncherComponents.h"

#include "danji/launcher/StandaloneUI.h"
#include "danji/launcher/StandaloneUIDanjiHandler.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterLauncherComponents() {
    RegisterComponents<StandaloneUI, StandaloneUIDanjiHandler>();
}

}  // namespace plinth::danji
