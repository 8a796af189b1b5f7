/*
 * Reads the launch options once for the run and passes framed host messages on to the message
 * manager. Those addressed to the module come back to `OnHostMessage`, which handles leaving while
 * no framework is there to do so.
 */
#include "app/ProjectContext.h"

#include "engine/scene/Scenes.h"
#include "engine/system/HostInbox.h"
#include "engine/system/Preferences.h"
#include "framework/lifecycle/LaunchOptionProcessor.h"
#include "framework/lifecycle/PlinthFramework.h"
#include "framework/lifecycle/SceneNames.h"
#include "framework/messaging/HostMessageManager.h"

namespace plinth::app {

// The options are read before the handler is added, so a message finds `dataProvider` complete.
ProjectContext::ProjectContext() : dataProvider(ReadLaunchOptions(Service<Preferences>())) {
    HostMessageManager::Instance().AddHandler(HostMessageManager::ModuleTarget, this, &ProjectContext::OnHostMessage);
    Service<HostInbox>().framedMessage.Add(
        this, [](const std::string& text) { HostMessageManager::Instance().OnRNMessage(text); });
}

// Until a mode scene has brought its framework, nobody else would let the host out.
void ProjectContext::OnHostMessage(const MessageHandler& message) {
    // Once the exit scene is found, a repeated "back" or "exit" does nothing, so it is not loaded
    // twice.
    Scenes& scenes = Service<Scenes>();
    const std::string command = message.Text();
    if ((command == "exit" || command == "back") && !scenes.FindComponent<PlinthFramework>() &&
        !scenes.FindScene(ExitSceneName))
        scenes.Load(ExitSceneName);
}

}  // namespace plinth::app
