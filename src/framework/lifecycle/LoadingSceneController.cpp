/*
 * Shows an intro while the mode scene is added beside this one and its framework starts up.
 * `Start` runs `NextSceneLoading`, which waits until the framework is initialized and then begins
 * it. Leaving is a separate path: `MessageLoadingComplete` starts `FadeAndUnload`, which lets the
 * intro fade and then unloads this scene. An exception while loading is logged and raises
 * `failed`.
 */
#include "framework/lifecycle/LoadingSceneController.h"

#include "engine/assets/AssetSource.h"
#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/lifecycle/LoadingInfo.h"
#include "framework/lifecycle/LoadingIntroPlayer.h"
#include "framework/lifecycle/PlinthFramework.h"
#include "framework/messaging/FrameworkMessages.h"

namespace plinth::inline framework {

void LoadingSceneController::Start() {
    Service<LoadingInfo>().startTime = Time::Local();
    // Subscribed before the loading routine starts, so that an early completion message is not
    // missed.
    Dispatcher::Get<MessageLoadingComplete>().Add(this, &LoadingSceneController::OnLoadingComplete);
    StartRoutine(NextSceneLoading());
}

Task<> LoadingSceneController::NextSceneLoading() {
    const auto span = StopWatch::Start("Loading");
    try {
        intro = Instantiate(BuiltInAssets().Template(configures.loadingObjectTemplate)).Require<LoadingIntroPlayer>();
        const Ref<PlinthFramework> framework = co_await LoadModeScene();

        // A framework that is destroyed during start-up must end the wait too, since it would
        // never become initialized.
        co_await WaitUntil([&] { return !framework || framework->IsInitialized(); });
        if (framework)
            framework->Begin();
    } catch (...) {
        Log::Exception(std::current_exception());
        // Has work to do only if the failure came before `LoadModeScene` took the load over.
        DropStartedLoad();
        failed.Raise();
    }
}

Task<Ref<PlinthFramework>> LoadingSceneController::LoadModeScene() {
    Scenes& scenes = Service<Scenes>();
    const Logger logger("LoadingScene");
    logger.WriteDebug("CurrentScene({})", scenes.Active().Name());
    logger.WriteDebug("LoadScene ({})", configures.nextSceneName);

    Task<Ref<Scene>> load = startedLoad ? std::move(*startedLoad) : scenes.LoadAdditive(configures.nextSceneName);
    // A moved-from optional still holds a value, so without this reset `DropStartedLoad` would
    // later touch a load that has been used up.
    startedLoad.reset();
    const Ref<Scene> scene = co_await load;
    scenes.SetActive(*scene);
    if (intro)
        intro->progress = 1;

    const auto framework = scene->Container().GetComponentInChildren<PlinthFramework>();
    if (!framework)
        throw MissingReference(fmt::format("The scene \"{}\" has no PlinthFramework", configures.nextSceneName));
    co_return framework;
}

// Without an intro, the mode scene that came beside this one is not to be shown.
void LoadingSceneController::DropStartedLoad() {
    if (std::optional<Task<Ref<Scene>>> load = std::exchange(startedLoad, std::nullopt); load && load->IsDone())
        Guarded([&] { Service<Scenes>().Unload(load->Result()); });
}

void LoadingSceneController::OnLoadingComplete() {
    StartRoutine(FadeAndUnload());
}

Task<> LoadingSceneController::FadeAndUnload() {
    if (intro) {
        // A routine of the intro's own, since an intro may destroy itself in the middle of its fade.
        const TaskHandle fade = intro->StartRoutine(intro->FadeOut());
        co_await WaitUntil([&] { return !fade.IsRunning(); });
    }
    // Found through this component's own object, because `LoadModeScene` makes the mode scene the
    // active one.
    Service<Scenes>().Unload(Service<Scenes>().SceneOf(Object()));
}

}  // namespace plinth::inline framework
