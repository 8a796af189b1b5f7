#include "danji/launcher/LauncherComponents.h"

#include "danji/launcher/StandaloneUI.h"
#include "danji/launcher/StandaloneUIDanjiHandler.h"
#include "danji/launcher/video/PlinthVimeoPlayer.h"
#include "engine/assets/ComponentRegistry.h"

namespace plinth::danji {

void RegisterLauncherComponents() {
    RegisterComponents<PlinthVimeoPlayer, StandaloneUI, StandaloneUIDanjiHandler>();
}

}  // namespace plinth::danji
