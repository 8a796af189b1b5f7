#include "framework/lifecycle/ExitApp.h"

#include "engine/system/Host.h"
#include "framework/messaging/Dispatcher.h"
#include "framework/messaging/HostMessageManager.h"

namespace plinth::inline framework {

void ExitApp::Start() {
    HostMessageManager::Instance().Clear();
    Dispatcher::Clear();

    Engine::Current().RequestUnload();
    Host().SetOrientation(Orientation::Portrait);
    Host().OnWillUnload();
    Host().SetStatusBarVisible(true);
}

}  // namespace plinth::inline framework
