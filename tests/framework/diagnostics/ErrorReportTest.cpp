#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/diagnostics/SentryOptionsConfiguration.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/util/Text.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth {

namespace {

using namespace testing;

class ErrorReportTest : public FrameworkTest {
protected:
    void Configure(std::string_view stage) {
        server.On("/api/7/envelope/", LoopbackServer::Reply{});
        UseSettings({{"errorReports", {{"dsn", ReplaceAll(server.Url("/7"), "//", "//key@")}}}});
        launch.stage = PlinthStage::From(stage);
        ConfigureErrorReports(launch);
    }

    std::vector<Json> Arrived() {
        RunUntil([] { return !Service<ErrorReporter>().IsSending(); });
        std::vector<Json> items;
        for (const auto& request : server.Requests()) {
            EXPECT_THAT(request.Header("X-Sentry-Auth"), HasSubstr("sentry_key=key"));
            EXPECT_THAT(request.body, Not(HasSubstr("secret")));
            items.push_back(Json::parse(SplitLines(request.body).at(2)));
        }
        return items;
    }

    LoopbackServer server;
    LaunchOptions launch{.pinpointSettings = AWSPinpointSetting{.AdId = " ", .Uuid = "u1", .Hauth = "secret"}};
};

}  // namespace

TEST_F(ErrorReportTest, AnErrorCarriesWhatIsKnownOfTheRun) {
    Configure("prod");
    DiagnosticManager diagnostics(launch);
    diagnostics.SetUserMetadata("DanjiId", "1002");
    diagnostics.SetUserMetadata("SelectedHo", "301");
    diagnostics.SetUserMetadata("SelectedHo", "");
    diagnostics.AddDiagnosticData("empty", "");
    diagnostics.LeaveBreadcrumb("Unselect Ho");
    ThrottleHandler throttle;
    for (const char* reason : {"fade", "camera", "fade"})
        throttle.RequestFullThrottle(reason);
    throttle.Tick(diagnostics);
    Logger("Tag").WriteError("broken {braces}");
    StopWatch::Start("not traced on prod").End();

    std::vector<Json> items = Arrived();
    ASSERT_THAT(items, SizeIs(1));
    Json& report = items[0];
    EXPECT_EQ(report["message"]["formatted"], "Tag > broken {braces}");
    EXPECT_EQ(report["environment"], "app.prod");
    EXPECT_EQ(report["user"]["id"], "u1");
    EXPECT_EQ(report["tags"]["plinth.DanjiId"], "1002");
    EXPECT_FALSE(report["tags"].contains("plinth.SelectedHo"));
    EXPECT_EQ(report["contexts"]["diagnosticItems"]["empty"], "null");
    EXPECT_EQ(report["contexts"]["diagnosticItems"]["full_throttle_requests"], "fade,camera");
    EXPECT_EQ(report["breadcrumbs"]["values"].back()["message"], "Unselect Ho");
    EXPECT_THAT(*console, IsEmpty());
}

TEST_F(ErrorReportTest, ExceptionsAreReportedUnlessIgnoredOrRepeated) {
    Configure("dev");
    for (const char* message : {"Unexpected node type. Here", "real", "real"})
        Guarded([&] { throw std::runtime_error(message); });
    TakeErrors();

    std::vector<Json> items = Arrived();
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(items[0]["exception"]["values"][0]["value"], "real");
}

TEST_F(ErrorReportTest, OverlappingSpansKeepTheirParents) {
    Configure("dev");
    StopWatchInstance root = StopWatch::Start("root"), first = StopWatch::Start("first");
    StopWatchInstance second = StopWatch::Start("second");
    RunFrames(3);
    EXPECT_NEAR(first.End(), 100, 0.01);
    first.End();
    second.End();
    StopWatch::Start("logged", "", true).End();
    StopWatch::Start("third").End();
    root.End();

    std::vector<Json> items = Arrived();
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(items[0]["transaction"], "root-transaction");
    ASSERT_EQ(items[0]["spans"].size(), 3u);
    EXPECT_EQ(items[0]["spans"][2]["parent_span_id"], items[0]["contexts"]["trace"]["span_id"]);
}

TEST_F(ErrorReportTest, ATransactionSaysWhatTheHostToldOfTheDevice) {
    options.device = {.memoryMB = 6000,
                      .name = "Pocket",
                      .model = "PX-7",
                      .operatingSystem = "Android OS 13 / API-33",
                      .graphicsDevice = "Adreno 740"};
    Restart();
    Configure("dev");
    StopWatch::Start("root").End();

    std::vector<Json> items = Arrived();
    ASSERT_THAT(items, SizeIs(1));
    const Json& contexts = items[0]["contexts"];
    EXPECT_EQ(contexts["device"]["name"], "Pocket");
    EXPECT_EQ(contexts["device"]["model"], "PX-7");
    EXPECT_EQ(contexts["device"]["memory_size"], std::int64_t(6000) << 20);
    EXPECT_THAT(contexts["device"]["processor_type"].get<std::string>(), Not(IsEmpty()));
    EXPECT_TRUE(contexts["device"].contains("timezone"));
    EXPECT_EQ(contexts["os"]["raw_description"], "Android OS 13 / API-33");
    EXPECT_EQ(contexts["gpu"]["name"], "Adreno 740");
}

TEST_F(FrameworkTest, ADevelopmentBuildLogsToTheConsole) {
    UseSettings({{"developmentBuild", true}});
    Logger::GlobalInitialize("PLINTH");
    RunFrames(8);
    Logger("").WriteDebug("Failed to end {0}", "X");
    EXPECT_THAT(*console, ElementsAre("@PLINTH DEBUG 12:00:00.2 untagged> Failed to end X"));
}

TEST_F(FrameworkTest, AFrameOfNoDurationDoesNotSpoilTheAverage) {
    DiagnosticManager diagnostics(LaunchOptions{});
    diagnostics.Do();
    EXPECT_EQ(diagnostics.AvgFps(), 0);
    RunFrames();
    diagnostics.Do();
    EXPECT_FLOAT_EQ(diagnostics.AvgFps(), 30);
}

}  // namespace plinth
