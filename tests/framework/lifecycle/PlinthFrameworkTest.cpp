/*
 * Takes a PlinthFramework through start-up, frames and shutdown, and compares the order of the
 * calls its participants get. Probes write their calls into one shared list and can refuse a step
 * or run planted code in it, while Screens keeps what the user interface was asked to show.
 * StartUp creates the framework and gives it frames to load in; Begin is a separate call for once
 * loading is done. Tests then act as the user or the host would, through the stored choices and
 * through messages. Loading a scene from a bundle and the speed keys are checked at the end.
 */
#include "framework/lifecycle/PlinthFramework.h"

#include "engine/assets/AssetBundle.h"
#include "engine/async/Waits.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/lifecycle/ExitApp.h"
#include "framework/lifecycle/IFrameworkUI.h"
#include "framework/lifecycle/IPlinthSessionEndListener.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "framework/lifecycle/SceneNames.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/messaging/HostMessageManager.h"
#include "framework/net/WebRequestException.h"
#include "tests/framework/FrameworkTest.h"

namespace plinth {

namespace {

using namespace testing;
using Calls = std::vector<std::string>;

/// Takes part in everything, writes down each call, and does what the test has planted for it.
struct Probe final : IManager, IDataFetcher, IPlinthSessionEndListener {
    Probe(std::string name, Calls& calls, ManagerParameter parameter = ManagerParameter::Default)
        : IManager(parameter), name(std::move(name)), calls(calls) {}

    // Logs the step before running what is planted for it, so a step that throws still appears in
    // calls. Returns false only for the step named in refuses; callers without a result, such as
    // Begin, ignore that.
    bool Step(const std::string& step) {
        calls.push_back(name + "." + step);
        if (planted.contains(step))
            planted[step]();
        return refuses != step;
    }

    void Initialize() override { Step("Initialize"); }
    void Begin() override { Step("Begin"); }
    // Nothing else sets verified, so a probe that refuses FinalBegin, or throws in it, stays
    // unverified.
    void FinalBegin() override { verified = Step("FinalBegin"); }
    bool IsVerified() const override { return verified; }
    void Do() override { Step("Do"); }
    void LastDo() override { Step("LastDo"); }
    void OnPauseApp() override { Step("OnPauseApp"); }
    void End(bool) override { Step("End"); }
    void FinalEnd(bool) override { Step("FinalEnd"); }
    // Each reason other than EXIT is logged as Release, and planted code is looked up by these two
    // names as well.
    void Release(ReleaseReason reason) override { Step(reason == ReleaseReason::EXIT ? "Exit" : "Release"); }
    void OnSessionEnd() override { Step("OnSessionEnd"); }

    std::string Name() const override { return name; }
    float FetchTime() const override { return 0; }
    Task<bool> FetchData(CancellationToken) override {
        // Suspends for a frame before the step, so that a fetch is still pending when FetchData
        // hands back control and start-up has to wait for it.
        co_await NextFrame();
        co_return Step("Fetch");
    }
    bool ValidateData() override { return Step("Validate"); }
    Task<bool> ProcessData() override { co_return Step("Process"); }

    std::string name;
    Calls& calls;
    std::map<std::string, std::function<void()>> planted;
    std::string refuses;
    bool verified = false;
};

struct Screens final : IFrameworkUI {
    void ChangeLoadingProgress(float value) override { progress.push_back(value); }
    void OpenRetry(RetryChoices choices) override { retry = std::move(choices); }
    // Emptying the optional makes retry tell whether the retry screen is open.
    void CloseRetry() override { retry.reset(); }
    void OpenErrorExit() override { errorExit = true; }
    void OpenMessageBox(Notice shown) override { notice = std::move(shown); }

    std::vector<float> progress;
    std::optional<RetryChoices> retry;
    std::optional<Notice> notice;
    bool errorExit = false;
};

void Throw() {
    throw std::runtime_error("planted");
}

class PlinthFrameworkTest : public FrameworkTest {
protected:
    PlinthFrameworkTest() {
        Service<Scenes>().Define(LoadingSceneName, {});
        Service<Scenes>().Define(ExitSceneName, {.install = [](Scene& scene) {
                                     SceneObject::Create("Exit", scene.Container()).AddComponent<ExitApp>();
                                     return nullptr;
                                 }});
    }
    // The framework works with the probes and screens of this class. They are destroyed before the
    // base class is, so the engine has to go here, while they still exist.
    ~PlinthFrameworkTest() override { engine.reset(); }

    void StartUp() {
        // The lists are the managers, the fetchers and the session-end listeners. The last holds
        // only a, which is why the tests expect a.OnSessionEnd but none from b.
        const PlinthFramework::Participants all{{&a, &b}, {&a, &b}, {&a}};
        framework = SceneObject::Create("Framework").AddComponent<PlinthFramework>(launch, screens, all);
        RunFrames(6);
    }
    void StartUpAndBegin() {
        StartUp();
        framework->Begin();
        calls.clear();
    }
    static void Send(const std::string& command) {
        // The command is put into the JSON as it stands, so it must hold no quote or backslash.
        HostMessageManager::Instance().OnRNMessage(R"(@UnityMessage@{"target": "unity", "data": ")" + command + "\"}");
    }

    // Declared before the probes, which keep a reference to it.
    Calls calls;
    Probe a{"a", calls}, b{"b", calls};
    Screens screens;
    LaunchOptions launch{.mode = PlinthMode::Danji};
    Ref<PlinthFramework> framework;
};

}  // namespace

TEST_F(PlinthFrameworkTest, TakesEveryoneThroughEachStepInOrder) {
    StartUp();
    ASSERT_TRUE(framework->IsInitialized());
    framework->Begin();
    RunFrames();
    engine->backgroundChanged.Raise(true);
    // Going to the background and coming back gives a single OnPauseApp per manager.
    engine->backgroundChanged.Raise(false);

    // Both probes finish one step before either starts the next.
    EXPECT_THAT(calls, ElementsAre("a.Initialize", "b.Initialize", "a.Fetch", "b.Fetch", "a.Validate", "b.Validate",
                                   "a.Process", "b.Process", "a.Begin", "b.Begin", "a.FinalBegin", "b.FinalBegin",
                                   "a.Do", "b.Do", "a.LastDo", "b.LastDo", "a.OnPauseApp", "b.OnPauseApp"));
    EXPECT_THAT(screens.progress, ElementsAre(0, 0.3f, 0.6f, 0.8f, 1));
    EXPECT_THAT(host->heard, ElementsAre("hide bar", "{\n  \"type\": \"plinthLoaded\",\n  \"data\": null\n}"));

    calls.clear();
    // A pause stops Do but not LastDo. Destroying the engine afterwards releases the managers with
    // the reason EXIT, and no OnSessionEnd is expected.
    framework->SetPaused(true);
    RunFrames();
    engine.reset();
    EXPECT_THAT(calls,
                ElementsAre("a.LastDo", "b.LastDo", "a.End", "b.End", "a.FinalEnd", "b.FinalEnd", "a.Exit", "b.Exit"));
}

TEST_F(PlinthFrameworkTest, DrivesADisabledManagerAlikeAndDisablesEveryOneOnRelease) {
    Probe off{"off", calls, ManagerParameter{.enabled = false}};
    EXPECT_TRUE(a.Enable);
    EXPECT_FALSE(off.Enable);
    framework = SceneObject::Create("Framework")
                    .AddComponent<PlinthFramework>(launch, screens, PlinthFramework::Participants{{&off, &a}, {}, {}});
    RunFrames(6);
    framework->Begin();
    RunFrames();
    EXPECT_THAT(calls, IsSupersetOf({"off.Initialize", "off.Begin", "off.Do", "a.Do"}));

    // Done by hand, since off is a local and would be gone before the fixture's destructor takes
    // the engine down.
    engine.reset();
    EXPECT_THAT(calls, Contains("off.Exit"));
    EXPECT_FALSE(a.Enable);
}

TEST_F(PlinthFrameworkTest, AFailedFetchWaitsForTheUser) {
    a.refuses = "Fetch";
    StartUp();
    ASSERT_TRUE(screens.retry);
    // The refusal by a does not keep b from fetching, but validation waits until the user has
    // chosen.
    EXPECT_EQ(calls.back(), "b.Fetch");

    // Called through a copy, because CloseRetry resets the optional that holds the choice and
    // could destroy it while it runs.
    std::function(screens.retry->goAnyway)();
    RunFrames();
    EXPECT_FALSE(screens.retry);
    EXPECT_TRUE(framework->IsInitialized());
}

TEST_F(PlinthFrameworkTest, AFaultInStartUpOffersOnlyTheWayOut) {
    // A plain exception leads to the error exit, where the WebRequestException of the next test
    // leads to a retry.
    b.planted["Process"] = Throw;
    StartUp();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(screens.errorExit);
    EXPECT_FALSE(screens.retry);
}

TEST_F(PlinthFrameworkTest, AFailedTransferInStartUpOffersRetryAndExit) {
    b.planted["Process"] = [] { throw WebRequestException(0, "Couldn't connect to server"); };
    StartUp();
    EXPECT_FALSE(screens.errorExit);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    ASSERT_TRUE(screens.retry);
    // No goAnyway is offered here, unlike after a refused fetch.
    EXPECT_FALSE(screens.retry->goAnyway);

    calls.clear();
    screens.retry->retry();
    RunFrames();
    // Retrying ends the session and returns to the loading scene. Begin never ran, and neither End
    // nor FinalEnd is expected.
    EXPECT_THAT(calls, ElementsAre("a.Release", "b.Release", "a.OnSessionEnd"));
    EXPECT_TRUE(Service<Scenes>().FindScene(LoadingSceneName));
}

TEST_F(PlinthFrameworkTest, RefusedDataEndsStartUp) {
    a.refuses = "Validate";
    StartUp();
    // Unlike fetching, validation stops at the first refusal, so b is not asked.
    EXPECT_EQ(calls.back(), "a.Validate");
    EXPECT_FALSE(framework->IsInitialized());

    // The host can still lead the user out after start-up has ended early.
    Send("back");
    RunFrames();
    EXPECT_TRUE(engine->IsUnloadRequested());
    EXPECT_THAT(calls, Not(Contains("a.End")));
}

TEST_F(PlinthFrameworkTest, AFetcherMayQuit) {
    // Quits from inside the fetch that start-up is waiting for. The host then gets no
    // plinthLoaded, only the messages about its bar and the unload.
    a.planted["Fetch"] = [&] { framework->Quit(); };
    StartUp();
    EXPECT_EQ(calls.back(), "a.OnSessionEnd");
    EXPECT_THAT(host->heard, ElementsAre("hide bar", "will-unload", "show bar"));
}

TEST_F(PlinthFrameworkTest, FailingManagersDoNotHoldUpTheOthers) {
    // The three planted throws account for the three errors counted below; the refused FinalBegin
    // adds none.
    a.planted = {{"Begin", Throw}, {"End", Throw}, {"Release", Throw}};
    a.refuses = "FinalBegin";
    StartUpAndBegin();
    EXPECT_TRUE(screens.errorExit);

    // Quitting in the middle of a frame leaves out its LastDo. The unverified a gets no Do, yet it
    // is ended and released like b, and its throws do not cost b a step.
    b.planted["Do"] = [&] { framework->Quit(); };
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("b.Do", "a.End", "b.End", "a.FinalEnd", "b.FinalEnd", "a.Release", "b.Release",
                                   "a.OnSessionEnd"));
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    EXPECT_TRUE(engine->IsUnloadRequested());
}

TEST_F(PlinthFrameworkTest, TheExitButtonAsksAndLeavesOnce) {
    StartUpAndBegin();
    Send("back");
    // Neither this nor the host's "back" may end anything by itself; they only lead to a question.
    Dispatcher::Get<MessageClickExit>().Dispatch();
    ASSERT_TRUE(screens.notice);
    EXPECT_THAT(calls, IsEmpty());

    // The second choice leaves, and the host's "exit" arrives on top of it, so two requests to
    // quit must still release each manager once.
    screens.notice->choices.at(1).action();
    Send("exit");
    RunFrames(3);
    EXPECT_THAT(calls, Contains("a.Release").Times(1));
    // The underscore accepts any message; the one in this place is plinthLoaded, sent when
    // start-up was done.
    EXPECT_THAT(host->heard, ElementsAre("hide bar", _, "will-unload", "show bar"));
}

TEST_F(PlinthFrameworkTest, AnAnalyticsFailureShowsExceptOnProd) {
    a.refuses = "Fetch";
    StartUp();
    for (const PlinthStage& stage : PlinthStage::List()) {
        // Changed after the framework was made, so the test works only if the framework reads this
        // very object and not a copy.
        launch.stage = stage;
        screens.notice.reset();
        Service<AWSPinpointManager>().RecordExceptionHandler.Raise(std::runtime_error("down"));
        EXPECT_EQ(screens.notice.has_value(), stage.StageString != "prod");
    }
}

TEST_F(FrameworkTest, ABundleSceneIsInstalledAndAnnouncedAfterTheMinimumTime) {
    int announced = 0;
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Add([&] { ++announced; });
    AssetBundle bundle(WriteArchive({{"manifest.json", BundleManifest{.scenes = {"house.json"}}.ToJson()},
                                     {"house.json", R"({"children": [{"name": "Door"}]})"}}));
    std::vector<std::string> installed, failed;
    PlinthSceneManager loader({.minLoadingTime = 2}, [&](Scene& scene) {
        installed.push_back(scene.Container().Child(0).Name());
        return nullptr;
    });
    loader.failed.Add([&](const std::string& scene, const std::string&) { failed.push_back(scene); });
    // The scene is asked for as "house", though the manifest lists "house.json".
    loader.LoadSceneFromAssetBundle(bundle, "house");
    loader.LoadSceneFromAssetBundle(bundle, "unknown");

    // At 1.9 seconds the scene is already installed, but the 2 seconds of minLoadingTime are not
    // over. Another 0.2 make 2.1, and the announcement comes.
    RunSeconds(1.9);
    EXPECT_TRUE(Service<Scenes>().Find("Door"));
    EXPECT_THAT(installed, ElementsAre("Door"));
    EXPECT_EQ(announced, 0);
    RunSeconds(0.2);
    EXPECT_EQ(announced, 1);
    // The unknown name was asked for right after the good one; it fails on its own and does not
    // disturb that load.
    EXPECT_THAT(failed, ElementsAre("unknown"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown")));
}

TEST_F(PlinthFrameworkTest, SpeedKeysWorkOutsideTextFields) {
    StartUpAndBegin();
    const auto scaleAfter = [&](Key key) {
        // Press and release get a frame each, so that the same key can be pressed anew in the next
        // call.
        for (const bool down : {true, false}) {
            Service<Input>().Post(KeyEvent{key, down});
            RunFrames();
        }
        return Time::Scale();
    };
    EXPECT_EQ(scaleAfter(Key::Minus), 0);
    // A second Minus stays at 0, so the scale does not go negative.
    EXPECT_EQ(scaleAfter(Key::Minus), 0);
    EXPECT_EQ(scaleAfter(Key::Backspace), 1);
    EXPECT_EQ(scaleAfter(Key::Equals), 2);

    Service<Input>().keyboardWanted = true;
    // Backspace would have brought the scale back to 1; it stays at 2 while the keyboard is wanted
    // for text.
    EXPECT_EQ(scaleAfter(Key::Backspace), 2);
}

}  // namespace plinth
