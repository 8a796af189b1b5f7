/*
 * Runs one mode scene from launch to release. `Start` launches `StartUp`, which initializes the
 * managers, takes the fetchers through `LoadData` and sets `initialized`; the loading scene waits
 * for that and then calls `Begin`. `Update` and `LateUpdate` pass frames on to the verified
 * managers. Buttons, host messages and engine events can lead to `Release`, whose work is done
 * only once. Calls into managers may themselves cause a release, so the code after them checks
 * `released` or the cancellation token before it goes on.
 */
#include "framework/lifecycle/PlinthFramework.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/input/PlinthInput.h"
#include "framework/lifecycle/DataPhase.h"
#include "framework/lifecycle/FrameTimer.h"
#include "framework/lifecycle/IFrameworkUI.h"
#include "framework/lifecycle/IPlinthSessionEndListener.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "framework/lifecycle/SceneNames.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/messaging/HostMessageManager.h"
#include "framework/messaging/NativeAPI.h"
#include "framework/net/WebRequestException.h"

namespace plinth::inline framework {

namespace {

constexpr int TargetFrameRate = 30;
constexpr float InitializedProgress = 0.3f, FetchedProgress = 0.6f, ProcessedProgress = 0.8f;

void SetUpStatusBar(PlinthMode mode) {
    Host().SetStatusBarVisible(mode == PlinthMode::Modelhouse);
    if (mode == PlinthMode::Modelhouse)
        Host().SetStatusBarIconsDark(true);
}

void StartAnalytics(const std::optional<AWSPinpointSetting>& settings) {
    AWSPinpointManager& analytics = Service<AWSPinpointManager>();
    analytics.UseDebugSettings = !settings;
    analytics.Init(settings ? *settings : AWSPinpointManager::CreateDebugSettings());
}

void HandleSpeedKeys(const Logger& logger) {
    const Input& input = Service<Input>();
    // In a text field, Backspace and "-" are for the text.
    if (input.keyboardWanted)
        return;

    // The steps add up: two presses of "=" take the scale from 1 to 3, and Backspace then returns
    // it to 1.
    if (input.GetKeyDown(Key::Equals))
        Time::SetScale(Time::Scale() + 1);
    else if (input.GetKeyDown(Key::Minus))
        Time::SetScale(Time::Scale() - 1);
    else if (input.GetKeyDown(Key::Backspace))
        Time::SetScale(1);
    else
        return;
    logger.WriteDebug("Change Game Speed To {}", Time::Scale());
}

}  // namespace

void PlinthFramework::Construct(const LaunchOptions& launchOptions, IFrameworkUI& screens, Participants participants) {
    // Kept as pointers, so the options and the screens must outlive the framework. `Start` relies
    // on both being set.
    options = &launchOptions;
    ui = &screens;
    managers = ManagerList(std::move(participants.managers));
    dataFetchers = std::move(participants.dataFetchers);
    sessionEndListeners = std::move(participants.sessionEndListeners);
}

void PlinthFramework::Describe(Fields& fields) {
    fields("screenCover", screenCover);
    fields("splash", splash);
}

void PlinthFramework::OnCreate() {
    // Shared by the whole process, so if the first framework is retried, the next one logs as
    // `PlinthFramework2`.
    static int nextInstanceId = 1;
    instanceId = nextInstanceId++;
    logger = Logger(fmt::format("PlinthFramework{}", instanceId));

    // Subscribed before start-up, so an exit request can release the framework before `Start`
    // runs, which is why `Start` checks `released`.
    Dispatcher::Get<MessageClickExit>().Add(this, &PlinthFramework::OnClickExit);
    Service<AWSPinpointManager>().RecordExceptionHandler.Add(this, &PlinthFramework::OnAnalyticsFailure);
    HostMessageManager::Instance().AddHandler(HostMessageManager::ModuleTarget, this, &PlinthFramework::OnHostMessage);
    Engine::Current().backgroundChanged.Add(this, &PlinthFramework::OnBackgroundChanged);
    Engine::Current().quitting.Add(this, &PlinthFramework::OnEngineQuitting);
    Service<PlinthQualitySetting>().Init();
}

void PlinthFramework::Start() {
    if (!released)
        StartRoutine(StartUp());
}

// Nothing awaits this routine, so exceptions end here, sorted by what the user can do: a
// cancellation opens no screen, a failed web request offers a retry, and anything else offers only
// the exit.
Task<> PlinthFramework::StartUp() {
    try {
        co_await Initialize();
    } catch (const OperationCancelled& cancelled) {
        logger.WriteDebug(cancelled.what());
    } catch (const WebRequestException&) {
        Log::Exception(std::current_exception());
        // Start-up is over, so there is nothing to go on with.
        if (!released)
            OpenRetryPopup({});
    } catch (...) {
        // Trying again would fail again, and blaming the network would mislead.
        Log::Exception(std::current_exception());
        if (!released)
            ui->OpenErrorExit();
    }
}

Task<> PlinthFramework::Initialize() {
    SetUpStatusBar(options->mode);
    StartAnalytics(options->pinpointSettings);
    Engine::Current().targetFrameRate = TargetFrameRate;
    logger.WriteDebug("Launched");
    ui->ChangeLoadingProgress(0);

    const auto span = StopWatch::Start("PlinthFramework.Initialize");
    managers.Initialize();
    // If a manager's step led to a release, start-up ends here, before it touches the screens or
    // the fetchers again.
    startUpCancellation.Token().ThrowIfCancelled();
    ui->ChangeLoadingProgress(InitializedProgress);
    logger.WriteDebug("Initialized");
    if (splash)
        splash->SetActive(false);

    // Without fetchers the whole data phase is skipped. When `LoadData` returns false,
    // `initialized` stays false, so the loading scene does not call `Begin`.
    if (!dataFetchers.empty() && !co_await LoadData())
        co_return;

    frameTimer = SceneObject::Create("[FrameTimer]", Object()).AddComponent<FrameTimer>();
    SetPaused(false);
    NativeAPI::SendPlinthFrameworkLoaded();
    // Set last, because the loading scene calls `Begin` once it sees this.
    initialized = true;
}

Task<bool> PlinthFramework::LoadData() {
    const DataPhase data(dataFetchers, startUpCancellation.Token());
    // After a failed fetch, the user decides. Going on anyway clears `waitingForUser` and lets the
    // wait below finish, while retry and exit release the framework, which cancels the token.
    waitingForUser = !co_await data.Fetch();
    if (waitingForUser)
        OpenRetryPopup([this] {
            ui->CloseRetry();
            waitingForUser = false;
        });
    ui->ChangeLoadingProgress(FetchedProgress);

    co_await WaitUntil([this] { return !waitingForUser; }, startUpCancellation.Token());
    if (!data.Validate())
        co_return false;

    co_await data.Process(logger);
    ui->ChangeLoadingProgress(ProcessedProgress);
    co_return true;
}

void PlinthFramework::OpenRetryPopup(std::function<void()> goAnyway) {
    ui->OpenRetry({.retry = [this] { Retry(); }, .exit = [this] { Quit(); }, .goAnyway = std::move(goAnyway)});
}

// Released managers stay released: the loading scene makes the mode scene, and all in it, anew.
void PlinthFramework::Retry() {
    Release(ReleaseReason::SESSION_END);
    // A manager or listener may call `Quit` while it is being released. The exit scene has then
    // been asked for already, and the loading scene must not replace it.
    if (!leaving)
        Service<Scenes>().Load(LoadingSceneName);
}

void PlinthFramework::Begin() {
    if (released)
        return;

    StopWatchInstance span = StopWatch::Start("PlinthFramework.Begin");
    // Set before any manager begins, so that a release in the middle of `Begin` still runs their
    // `End`.
    scenePlaying = true;
    logger.WriteDebug("Begin");
    managers.Begin();
    // Unlike `Begin`, `FinalBegin` stops at the first exception, so its outcome is kept and leads
    // to the error screen.
    const bool finished = Guarded([&] { managers.FinalBegin(); });
    logger.WriteDebug("FinalBegin");
    if (released)
        return;

    if (!finished || !managers.AreVerified())
        ui->OpenErrorExit();
    span.End();
    ui->ChangeLoadingProgress(1);
    // Set even when the error screen has opened: from here on, a "back" from the host no longer
    // quits.
    begined = true;
}

void PlinthFramework::Update() {
    if (!paused) {
        // Input goes first, so that the managers' `Do` works with this frame's state.
        Service<PlinthInput>().Update();
        managers.Dispatch(&IManager::Do);
    }
    HandleSpeedKeys(logger);
}

void PlinthFramework::LateUpdate() {
    // Unlike `Do`, this is not held back by a pause.
    managers.Dispatch(&IManager::LastDo);
}

float PlinthFramework::FrameDuration() const {
    // 0 means that nothing is measured: start-up has not made the timer yet, or the framework is
    // released.
    return frameTimer && !released ? frameTimer->FrameDuration() : 0;
}

void PlinthFramework::SetPaused(bool value) {
    // An earlier speed is not restored: a scale of 3 becomes 0 on pausing and 1 afterwards. Scale
    // and flag are both set before the message, so its receivers find the new state.
    Time::SetScale(value ? 0 : 1);
    paused = value;
    Dispatcher::Get<MessagePauseStateChanged>().Dispatch(value);
}

void PlinthFramework::Quit() {
    // Set before the release, so that a manager calling `Quit` from its own `Release` returns at
    // once.
    if (std::exchange(leaving, true))
        return;

    // The cover goes up first, to hide the scene while its managers are released.
    if (screenCover)
        screenCover->SetActive(true);
    Release(ReleaseReason::SESSION_END);
    Service<Scenes>().Load(ExitSceneName);
}

void PlinthFramework::Release(ReleaseReason reason) {
    // Marked up front, because the managers and listeners called below may come back here.
    if (std::exchange(released, true))
        return;

    // Start-up must stop before the managers are released, or it could go on to use them. When the
    // release comes from inside a manager's `Initialize`, control still returns there, and the
    // cancelled token ends start-up.
    startUpCancellation.Cancel();
    StopRoutines();
    if (scenePlaying) {
        logger.WriteDebug("End");
        managers.End();
    }
    managers.Release(reason);
    logger.WriteDebug("Released reason:{}", NameOf(reason));
    Guarded(Logger::GlobalRelease);

    // On quitting, analytics shuts down and the listeners are skipped. Otherwise it stays up,
    // since `ExitApp` still waits for its last transfers.
    if (reason == ReleaseReason::EXIT)
        return Service<AWSPinpointManager>().Release();
    for (IPlinthSessionEndListener* listener : sessionEndListeners)
        Guarded([&] { listener->OnSessionEnd(); });
}

void PlinthFramework::OnHostMessage(const MessageHandler& message) {
    // Once the scene has begun, the back button belongs to its screens.
    const std::string command = message.Text();
    if (command == "exit" || (command == "back" && !begined))
        Quit();
}

void PlinthFramework::OnClickExit() {
    // The question is asked only while a begun scene is running; before that, or after a release,
    // the click leaves at once.
    if (!begined || released)
        return Quit();

    ui->OpenMessageBox({.title = "그만보기",
                        .text = "단지 둘러보기를 그만 보시겠어요?",
                        .choices = {{"취소"}, {"그만보기", [this] { Quit(); }}}});
}

void PlinthFramework::OnBackgroundChanged(bool inBackground) {
    if (inBackground)
        managers.Dispatch(&IManager::OnPauseApp);
}

void PlinthFramework::OnEngineQuitting() {
    // An unload ends only the module while the app goes on, so it counts as the end of a session.
    if (Engine::Current().IsUnloadRequested()) {
        logger.WriteDebug("PlinthFramework.OnApplicationUnload");
        return Release(ReleaseReason::SESSION_END);
    }

    // Written only when the app itself quits, and guarded so that a failing write cannot keep
    // `Release` from running.
    Guarded([] { Service<Preferences>().SetInt("shown_intro", 0); });
    Release(ReleaseReason::EXIT);
}

void PlinthFramework::OnAnalyticsFailure(const std::exception&) {
    // The message is for stages other than production, and a released framework opens no more
    // screens.
    if (released || options->stage == PlinthStage::Prod())
        return;

    ui->OpenMessageBox({.title = "AWSPinpoint 애러",
                        .text = "pinpoint를 보내는 중 문제가 발생했습니다.",
                        .choices = {{"닫기"}},
                        .insistent = true});
}

}  // namespace plinth::inline framework
