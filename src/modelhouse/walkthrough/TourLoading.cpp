/*
 * Runs the intro and the load as two chained tasks. `Initialize` has to come before `Begin`, which
 * uses the player it finds. The first task waits for the video, starts the second task and then
 * requests the scene; the second calls `loaded` once both the completion flag and the least time
 * are reached. A failed load goes to the error exit instead. `End` drops the load subscriptions,
 * while `Release` stops and removes the video and both tasks.
 */
#include "modelhouse/walkthrough/TourLoading.h"

#include "engine/async/Waits.h"
#include "engine/media/VideoPlayer.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/Logger.h"
#include "framework/lifecycle/IFrameworkUI.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/util/FrameTaskRunner.h"
#include "modelhouse/walkthrough/TourScene.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* IntroVideoPath = "/custom/modelhouseIntro.mp4";
// Waited out whether the intro started or not. With a video that never starts, the load is
// requested a little over 9 seconds after `Play`: 8 of patience and this 1.
constexpr float IntroSettleSeconds = 1;

}  // namespace

TourLoading::TourLoading(const Logger& logger, const PlinthDataProvider& launchOptions,
                         PlinthSceneManager& sceneManager, IFrameworkUI& frameworkUI, BundleSource bundle,
                         std::function<void()> loaded)
    : logger(logger),
      LaunchOptionsProvider(launchOptions),
      sceneManager(sceneManager),
      frameworkUI(frameworkUI),
      bundle(std::move(bundle)),
      loaded(std::move(loaded)) {}

TourLoading::~TourLoading() = default;

void TourLoading::Initialize() {
    modelhouseIntro = TourScene::Require("[ModelhouseIntro]").Require<VideoPlayer>();
    // An address set in the scene takes precedence over the one built from the settings.
    if (modelhouseIntro->url.empty())
        modelhouseIntro->url = Settings::Current().Text("hosts.media") + IntroVideoPath;
    modelhouseIntro->prepared.Add(this, [] { UiHelper::State().StartIntroVideo(); });
}

void TourLoading::Begin() {
    // Both outcomes of the load are subscribed to before the task that requests it exists, so
    // neither can be missed.
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Add(this, &TourLoading::OnFinishLoad);
    sceneManager.failed.Add(this, &TourLoading::OnSceneLoadFailed);
    VideoTask = FrameTaskRunner::CreateNew("[VideoTask]", true, {[this] { return PlayIntroThenLoad(); }});
}

Task<> TourLoading::PlayIntroThenLoad() {
    modelhouseIntro->started.Add(this, &TourLoading::OnIntroStarted);
    modelhouseIntro->failed.Add(this, &TourLoading::OnIntroFailed);
    modelhouseIntro->Play();
    const Ref<VideoPlayer> intro = modelhouseIntro;
    const double since = Time::Unscaled();
    // Ends at whichever comes first: a null player, a start, an error, or the end of the patience.
    // An error is thus not waited out, and none of these cancels the load.
    co_await WaitUntil(
        [&] { return !intro || introStarted || introFailed || Time::Unscaled() - since > IntroVideoPatienceSeconds; });
    if (!introStarted)
        logger.WriteWarning("The intro video does not play; the model house goes on without it");
    co_await Delay(IntroSettleSeconds);

    // Created before the load is requested, so that the least time covers the loading itself.
    WaitforLoadAssetTask =
        FrameTaskRunner::CreateNew("[WaitForLoadFinish]", true, {[this] { return WaitForLoadFinish(); }});
    const std::string& modelhouseId = LaunchOptionsProvider.Options().modelhouseId;
    if (AssetBundle* scenes = bundle())
        sceneManager.LoadSceneFromAssetBundle(*scenes, modelhouseId);
    else
        OnSceneLoadFailed(modelhouseId, "its bundle is not there");
}

Task<> TourLoading::WaitForLoadFinish() {
    loadingElasedTime = 0;
    // Both conditions must hold. A scene ready after 1.5 seconds still waits until 4 have been
    // counted, and one ready after 6 ends the loop at the next check. A failure does not set the
    // flag, so it does not lead to `loaded`.
    while (loadingElasedTime < MinimumLoadingSeconds || !isFinishLoad) {
        loadingElasedTime += Time::Delta();
        co_await NextFrame();
    }
    loaded();
}

void TourLoading::OnIntroFailed(const std::string& reason) {
    logger.WriteWarning("The intro video failed: {}", reason);
    introFailed = true;
}

// Also called directly when there is no bundle, so both kinds of failure end the same way.
void TourLoading::OnSceneLoadFailed(const std::string& scene, const std::string& reason) {
    logger.WriteError("The model house's scene \"{}\" did not load: {}", scene, reason);
    frameworkUI.OpenErrorExit();
}

void TourLoading::RemoveLoadingVimeo() {
    if (modelhouseIntro)
        Destroy(modelhouseIntro->Object());
    RemoveRunner(VideoTask, false);
    RemoveRunner(WaitforLoadAssetTask, false);
}

// Takes the reference itself and clears it, so a second call for the same runner does nothing.
// That lets `Release` follow `RemoveLoadingVimeo`. With `stop` false the runner's object is
// destroyed without `StopAll`.
void TourLoading::RemoveRunner(Ref<FrameTaskRunner>& runner, bool stop) {
    if (runner && stop)
        runner->StopAll();
    if (runner)
        Destroy(runner->Object());
    runner = nullptr;
}

void TourLoading::End() {
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Remove(this, &TourLoading::OnFinishLoad);
    sceneManager.failed.Remove(this, &TourLoading::OnSceneLoadFailed);
}

void TourLoading::Release() {
    if (modelhouseIntro) {
        modelhouseIntro->Stop();
        Destroy(modelhouseIntro->Object());
    }
    RemoveRunner(VideoTask, true);
    RemoveRunner(WaitforLoadAssetTask, true);
}

}  // namespace plinth::modelhouse
