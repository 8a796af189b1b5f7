/*
 * Runs the program from launch to exit against the sample service and judges it by its visible
 * texts, the events the host hears and the requests the service receives. The usual course is to
 * inject faults, call Launch, wait for a state, act as the user, then take the exit code from
 * WaitExit. Faults go in before Launch where they must meet the first requests. Several tests
 * launch repeatedly in one process, so they also show that a run leaves nothing behind that spoils
 * the next.
 */
#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/lifecycle/PlinthFramework.h"
#include "framework/lifecycle/SceneNames.h"
#include "tests/scenarios/Viewer.h"

namespace plinth {

namespace {

using namespace testing;
using sample::Fault;

class Launching : public Viewer {
protected:
    static Ref<PlinthFramework> Framework() { return Service<Scenes>().FindComponent<PlinthFramework>(); }

    void WaitUntilBegun() {
        // FindComponent gives a null reference until the framework's object exists, so that is
        // tested before Begined is asked.
        WaitUntil([] { return Framework() && Framework()->Begined(); }, "the scene to begin");
    }
    /// Leaves out the broadcast behind each status-bar event, and turns of the screen.
    std::vector<std::string> Milestones() {
        std::vector<std::string> heard = Heard();
        std::erase_if(heard, [](const std::string& name) { return name == "broadcast" || name == "orientation"; });
        return heard;
    }
};

}  // namespace

TEST_F(Launching, LoadsAsksBeforeLeavingAndStartsAgain) {
    Launch({.danjiId = "1002", .stage = "dev"});
    WaitUntilBegun();
    // Kept for the second launch below, whose framework must have exactly the next ID. A framework
    // that survived the exit, or an extra one created on the way, would break that.
    const int firstInstance = Framework()->GetInstanceID();
    WaitUntil([] { return !Service<Scenes>().FindScene(LoadingSceneName); }, "the loading scene to go");

    WaitFor(danji::DanjiCameraState::DanjiView);
    // The first request to leave is cancelled. The pause lets the dialog go before its button is
    // looked for, and the framework must not have been released meanwhile.
    Send("unity", "back");
    TapText("취소");
    Seconds(1);
    EXPECT_THAT(VisibleTexts(), Not(Contains("취소")));
    EXPECT_FALSE(Framework()->IsReleased());

    Send("unity", "back");
    WaitText("단지 둘러보기를 그만 보시겠어요?");
    TapText("그만보기");
    EXPECT_EQ(WaitExit(), 0);
    // ElementsAre fixes both the order and the number of events, so a second will-unload or a quit
    // that comes too early fails here.
    EXPECT_THAT(Milestones(),
                ElementsAre("will-load", "status-bar", "plinthLoaded", "will-unload", "status-bar", "quit"));

    Launch({.danjiId = "1001"});
    WaitUntilBegun();
    EXPECT_EQ(Framework()->GetInstanceID(), firstInstance + 1);
    // The first run loaded 1002, so a request for 1001 shows that the second launch took its own
    // ID and not the one before.
    EXPECT_THAT(service.Requests("/danji/1001"), Not(IsEmpty()));
}

TEST_F(Launching, TheModeSceneStartsInTheFrameThatOpensTheLoadingScene) {
    Launch();
    Frames(2);
    EXPECT_TRUE(Service<Scenes>().FindScene(LoadingSceneName));
    EXPECT_TRUE(service.WaitForRequests("/danji/1001", 1, std::chrono::seconds(5)));
}

TEST_F(Launching, BackLeavesAtAnyPointOfLoading) {
    // The stalled answer keeps loading from finishing, so each pass leaves in the middle of it,
    // after 0, 1, 2 or 5 frames. Exactly one will-unload is expected in every pass, which holds
    // because Heard covers the current launch alone.
    service.Inject("/danji/1001", Fault::Stall());
    for (const int frames : {0, 1, 2, 5}) {
        Launch();
        Frames(frames);
        Send("unity", "back");
        EXPECT_EQ(WaitExit(), 0);
        EXPECT_THAT(Heard(), AllOf(Contains("will-unload").Times(1), Not(Contains("plinthLoaded")))) << frames;
    }
}

TEST_F(Launching, RetryAgainstAHealedServerLoadsTheComplex) {
    service.Inject("/danji/1001", Fault::Unsuccessful());
    Launch();
    WaitUntil([] { return bool(Service<Scenes>().Find("RetryButton")); }, "the retry screen");
    // One request here and two after the retry show that the retry fetches the strings again too,
    // although only the /danji/1001 request was made to fail.
    EXPECT_THAT(service.Requests("/strings/download"), SizeIs(1)) << "every fetcher has had its turn";

    service.Heal();
    TapObject("RetryButton");
    WaitUntilBegun();
    EXPECT_THAT(service.Requests("/strings/download"), SizeIs(2));
    EXPECT_THAT(Heard(), Contains("plinthLoaded").Times(1));
}

TEST_F(Launching, AComplexOpensWithoutWhatItCanSpare) {
    // This fault is used up by the first matching request, so asking again succeeds. The four
    // below have no such limit and last for the whole test.
    service.Inject("/dong", Fault::Status(503).Times(1));
    service.Inject("feature_json", Fault::Status(404));
    service.Inject("/around", Fault::Status(500));
    service.Inject("/gis/1002.hash", Fault::Status(403));
    service.Inject("/strings/download", Fault::Status(404));
    Launch({.danjiId = "1002"});
    WaitFor(danji::DanjiCameraState::DanjiView);
    TapText("101동");
    WaitFor(danji::DanjiCameraState::DongView);
    // A text whose key was not replaced would show its raw $str name. None may appear, even though
    // the string table could not be downloaded.
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("$str"))));
}

TEST_F(Launching, TheServersStringTableWordsTheScreens) {
    service.Inject("/strings/download", Fault::Body(R"("","$str_RetryUI_retry","0","한 번 더")"));
    // This failure is what brings up the retry screen, where the text replaced above is shown.
    service.Inject("/danji/1001", Fault::Unsuccessful());
    Launch();
    WaitText("한 번 더");
}

TEST_F(Launching, DefectiveDataIsReportedAndOnlyLeavingIsOffered) {
    // The same defect is met on both stages. The screen names the duplicate key on dev and gives a
    // general message on prod, while the report to the service carries the full message either
    // way.
    service.Inject("/ho", Fault::Break(sample::Defect::DuplicateKey));
    for (const auto& [stage, text] :
         {std::pair{"dev", "101동 중복키값 존재"}, {"prod", "단지 데이터에 오류가 발생했습니다"}}) {
        // Without this, index 0 below would still be the dev run's report during the prod run.
        service.ForgetRequests();
        Launch({.danjiId = "1002", .stage = stage});
        WaitText(text);
        WaitUntil([&] { return !service.Requests("/danji_error").empty(); }, "the report");
        EXPECT_EQ(service.Requests("/danji_error")[0].Field("message"), "[동편집오류(transform)] 101동 중복키값 존재");

        // After a tap on the screen the message must still be up, because its 종료 button is needed
        // on the next line.
        Tap({270, 800});
        TapText("종료");
        EXPECT_EQ(WaitExit(), 0);
        EXPECT_THAT(Heard(), Not(Contains("plinthLoaded")));
    }
}

TEST_F(Launching, ADownAnalyticsServiceShowsOnDevOnly) {
    service.Inject("/events", Fault::Status(503));
    for (const std::string stage : {"dev", "prod"}) {
        Launch({.stage = stage});
        WaitUntilBegun();
        RecordEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_APT);
        // The failure is known only when sending stops. The second that follows gives the message
        // time to appear, and gives prod time to show it wrongly.
        WaitUntil([] { return !Service<AWSPinpointManager>().IsSending(); }, "the event to fail");
        Seconds(1);
        // Times(0) makes the same matcher demand that the text is absent on prod.
        EXPECT_THAT(VisibleTexts(), Contains("AWSPinpoint 애러").Times(stage == "dev" ? 1 : 0));
    }
}

TEST_F(Launching, AShakeShowsTheDiagnosticsOnDev) {
    Launch({.stage = "dev"});
    WaitUntilBegun();
    Seconds(1);
    // The shake is made of two readings along x, 4 and then 1, with a frame after each so that
    // they are not handled together.
    for (const float g : {4.f, 1.f}) {
        Service<Input>().Post(AccelerationEvent{{g, 0, 0}});
        Frames(1);
    }
    WaitText("pinpoint_business_type : plinth");
    TapObject("DiagnosticPanel/Sheet/Close");
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("pinpoint_"))));
}

TEST_F(Launching, AModelhouseThatIsNotThereSaysSoAndLetsTheUserOut) {
    Launch({.mode = "Modelhouse"});
    WaitText("모델하우스를 열 수 없어요");
    TapText("종료");
    EXPECT_EQ(WaitExit(), 0);
    EXPECT_THAT(Milestones(),
                ElementsAre("will-load", "status-bar", "status-bar", "will-unload", "status-bar", "quit"));
}

}  // namespace plinth
