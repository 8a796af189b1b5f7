#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace plinth::inline engine {
class AssetBundle;
class VideoPlayer;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class FrameTaskRunner;
class IFrameworkUI;
class Logger;
class PlinthDataProvider;
class PlinthSceneManager;
}  // namespace plinth::inline framework

namespace plinth::modelhouse {

/// Plays the intro video, then loads the scene of the model house's bundle behind it and tells `loaded` once the scene
/// is there and the cover has stayed its least time. A scene that does not load ends the model house.
class TourLoading final : public Tracked {
public:
    /// Gives the bundle that holds the scene, or null when there is none.
    using BundleSource = std::function<AssetBundle*()>;

    /// It writes to the log of the manager that runs it.
    TourLoading(const Logger& logger, const PlinthDataProvider& launchOptions, PlinthSceneManager& sceneManager,
                IFrameworkUI& frameworkUI, BundleSource bundle, std::function<void()> loaded);
    ~TourLoading();

    /// The intro video may never play: after this, or at its error, the model house goes on without it.
    static constexpr float IntroVideoPatienceSeconds = 8;
    /// The cover stays at least this long once the scene has begun to load, however fast that is.
    static constexpr float MinimumLoadingSeconds = 4;

    /// Finds the intro video in the scene that the model house opens on.
    void Initialize();
    /// Starts the intro, and the load after it.
    void Begin();
    /// The intro video and the loading routines have done their work.
    void RemoveLoadingVimeo();
    /// Hears the load no more.
    void End();
    /// Stops the intro and the load where they are.
    void Release();

private:
    Task<> PlayIntroThenLoad();
    Task<> WaitForLoadFinish();
    void OnIntroStarted() { introStarted = true; }
    void OnIntroFailed(const std::string& reason);
    void OnFinishLoad() { isFinishLoad = true; }
    void OnSceneLoadFailed(const std::string& scene, const std::string& reason);
    void RemoveRunner(Ref<FrameTaskRunner>& runner, bool stop);

    const Logger& logger;
    const PlinthDataProvider& LaunchOptionsProvider;
    PlinthSceneManager& sceneManager;
    IFrameworkUI& frameworkUI;
    BundleSource bundle;
    std::function<void()> loaded;

    bool introStarted = false, introFailed = false;
    bool isFinishLoad = false;
    float loadingElasedTime = 0;
    Ref<VideoPlayer> modelhouseIntro;
    Ref<FrameTaskRunner> VideoTask, WaitforLoadAssetTask;
};

}  // namespace plinth::modelhouse
