#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/DeviceContexts.h"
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

// The values are read as each report is made, and outlive the manager that gave them.
TEST_F(ErrorReportTest, DiagnosticValuesAreThoseOfTheMomentOfTheReport) {
    Configure("prod");
    auto diagnostics = std::make_unique<DiagnosticManager>(launch);
    diagnostics->AddDiagnosticData("full_throttle_requests", "fade");
    diagnostics->AddDiagnosticData("full_throttle_requests", "camera");
    Logger("Tag").WriteError("first");
    diagnostics->AddDiagnosticData("full_throttle_requests", "drag");
    diagnostics.reset();
    Logger("Tag").WriteError("second");

    // Reports may arrive in either order.
    std::map<std::string, Json> byMessage;
    for (Json& item : Arrived())
        byMessage[item["message"]["formatted"]] = std::move(item["contexts"]["diagnosticItems"]);
    ASSERT_THAT(byMessage, SizeIs(2));
    EXPECT_EQ(byMessage["Tag > first"]["full_throttle_requests"], "camera");
    EXPECT_EQ(byMessage["Tag > second"]["full_throttle_requests"], "drag");
    EXPECT_EQ(byMessage["Tag > second"]["pinpoint_uuid"], "u1");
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

TEST_F(ErrorReportTest, EveryReportSaysWhatTheHostAndTheDriverToldOfTheDevice) {
    options.device = {.memoryMB = 6000,
                      .name = "Pocket",
                      .model = "PX-7",
                      .operatingSystem = "Android OS 13 / API-33",
                      .processorType = "ARMv8 Cortex-X3",
                      .processorMHz = 3200,
                      .uniqueId = "0a1b",
                      .graphicsDevice = "Adreno 740",
                      .graphics = {.vendor = "Qualcomm",
                                   .version = "OpenGL ES 3.2 V@0676.32",
                                   .maxTextureSize = 16384,
                                   .memoryMB = 2048,
                                   .computeShaders = true}};
    Restart();
    Configure("dev");
    Screen::SetDeviceOrientation(Orientation::LandscapeLeft);
    Logger("Tag").WriteError("a message");
    Guarded([] { throw std::runtime_error("an exception"); });
    TakeErrors();
    StopWatch::Start("root").End();

    std::vector<Json> items = Arrived();
    ASSERT_THAT(items, SizeIs(3));
    for (const Json& item : items) {
        const Json& contexts = item["contexts"];
        const Json& device = contexts["device"];
        EXPECT_EQ(device["name"], "Pocket");
        EXPECT_EQ(device["model"], "PX-7");
        EXPECT_EQ(device["device_type"], "Handheld");
        EXPECT_EQ(device["memory_size"], std::int64_t(6000) << 20);
        EXPECT_EQ(device["processor_type"], "ARMv8 Cortex-X3");
        EXPECT_EQ(device["processor_frequency"], 3200);
        EXPECT_EQ(device["device_unique_identifier"], "0a1b");
        EXPECT_EQ(device["orientation"], "landscape");
        EXPECT_TRUE(device.contains("timezone"));
        EXPECT_EQ(contexts["os"]["raw_description"], "Android OS 13 / API-33");
        EXPECT_EQ(contexts["gpu"]["name"], "Adreno 740");
        EXPECT_EQ(contexts["gpu"]["vendor_name"], "Qualcomm");
        EXPECT_EQ(contexts["gpu"]["version"], "OpenGL ES 3.2 V@0676.32");
        EXPECT_EQ(contexts["gpu"]["max_texture_size"], 16384);
        EXPECT_EQ(contexts["gpu"]["memory_size"], 2048);
        EXPECT_EQ(contexts["gpu"]["supports_compute_shaders"], true);
        EXPECT_EQ(contexts["gpu"]["supports_geometry_shaders"], false);
        EXPECT_TRUE(contexts.contains("app")) << item.dump();
    }
    EXPECT_EQ(std::ranges::count_if(items, [](const Json& item) { return item["contexts"].contains("trace"); }), 1);
}

TEST_F(FrameworkTest, TheBatteryIsToldOnlyWhenTheSystemHasOne) {
    const TemporaryDirectory supplies;
    const auto write = [&](const std::string& file, std::string_view text) {
        WriteFileAtomically(supplies.Path() / file, text);
    };
    write("AC/type", "Mains\n");
    EXPECT_FALSE(ReadBattery(supplies.Path()).level);
    EXPECT_EQ(ReadBattery(supplies.Path()).status, "Unknown");

    write("BAT0/type", "Battery\n");
    write("BAT0/capacity", "57\n");
    write("BAT0/status", "Not charging\n");
    const BatteryReading battery = ReadBattery(supplies.Path());
    EXPECT_EQ(battery.level, 57);
    EXPECT_EQ(battery.status, "NotCharging");
    EXPECT_EQ(DeviceContexts({}, battery)["device"]["battery_level"], 57);
    EXPECT_FALSE(DeviceContexts({}, {})["device"].contains("battery_level"));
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
