/*
 * Runs each bundle scene load as a task in a scope that the session's end stops, with success told
 * on the message bus and failure through an event.
 */
#include "framework/lifecycle/PlinthSceneManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/Logger.h"
#include "framework/messaging/FrameworkMessages.h"

namespace plinth::inline framework {

void PlinthSceneManager::LoadSceneFromAssetBundle(AssetBundle& bundle, std::string sceneName) {
    loads.Run(LoadOrReport(&bundle, std::move(sceneName)));
}

Task<> PlinthSceneManager::LoadOrReport(AssetBundle* bundle, std::string sceneName) {
    std::string reason;
    try {
        co_await Load(bundle, sceneName);
        co_return;
    } catch (const OperationCancelled&) {
        // Stopping the scope is no failure, so it must not reach the listeners.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(std::current_exception());
        reason = error.what();
    }
    failed.Raise(sceneName, reason);
}

Task<> PlinthSceneManager::Load(AssetBundle* bundle, std::string sceneName) const {
    constexpr float SettleSeconds = 0.5f;
    const Logger logger("PlinthSceneManager");
    logger.WriteDebug("CurrentScene({}: {})", Service<Scenes>().Active().Name(), sceneName);
    logger.WriteDebug("LoadScene from AssetBundle ({})", sceneName);

    // The capture's initialiser takes the scene from the bundle right here, so a failure there
    // throws before anything is defined.
    Service<Scenes>().Define(sceneName, {[content = Ref(bundle->LoadScene(sceneName))] { return content; }, install});
    co_await Service<Scenes>().LoadAdditive(sceneName);
    co_await Delay(SettleSeconds);
    co_await NextFrame();
    // With a minimum of 5 and the clock at 3.2, this waits 1.8 more; past 5 it adds nothing.
    if (const float remaining = settings.minLoadingTime - float(Time::Now()); remaining > 0)
        co_await Delay(remaining);
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Dispatch();
}

}  // namespace plinth::inline framework
