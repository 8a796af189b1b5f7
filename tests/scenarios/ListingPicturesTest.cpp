/*
 * Tests the pictures taken of single units, both in snapshot mode, which is started through launch
 * extras, and by commands typed into the console. Snapshot runs are followed through the events
 * sent to the host, the error reports posted to a webhook on the test's service, and the exit
 * code. Console runs must leave the scene usable, which ExpectAUnitCanBeEntered checks by walking
 * on into a unit. Errors that a test logs on purpose are collected with TakeErrors.
 */
#include "danji/launcher/pictures/ListingPictures.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/launcher/StackBrowserSnapshot.h"
#include "danji/screens/ItemLocationTag.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/util/Finally.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {

namespace {

using namespace testing;
using enum DanjiCameraState;

class Pictures : public Viewer {
protected:
    // Without a slackUrl, error reports go to the test service's /webhook, where Requests can read
    // them. A URL that is given is passed on as it stands.
    void LaunchSnapshot(const std::string& dong, const std::string& ho, std::optional<std::string> slackUrl = {}) {
        Launch({.danjiId = "",
                .mode = "None",
                .extras = {{"snapshot_mode", "true"},
                           {"stage", "PROD"},
                           {"danji_id", "1001"},
                           {"dong_id", dong},
                           {"ho_id", ho},
                           {"slack_url", slackUrl.value_or(service.Address() + "/webhook")}}});
    }

    long ReadyBroadcasts() {
        // Events without an action yield an empty string from value, so they are passed over
        // instead of throwing.
        return std::ranges::count(Drive().Events(), StackBrowserSnapshot::ReadyAction,
                                  [](const Json& event) { return event.value("action", ""); });
    }

    long Quits() {
        return std::ranges::count(Drive().Events(), "quit", [](const Json& event) { return event.value("event", ""); });
    }

    // Tab has to come first, since Type writes into the input that the console opens.
    void RunCommand(const std::string& line) {
        Drive().PressKey("Tab");
        Type(line);
        TapObject("EnterButton");
    }

    static bool MarkerIsShown() { return bool(Service<Scenes>().FindComponent<ItemLocationTag>()); }

    /// Those that have been made see-through let taps pass.
    static std::vector<std::string> FadedBuildings() {
        std::vector<std::string> names;
        for (const auto& dong : Service<Scenes>().FindComponents<DanjiDongRenderer>())
            if (!dong->Object().Require<Collider>().Enabled())
                names.push_back(dong->Object().Name());
        return names;
    }

    /// The camera is left looking at the building that it last framed.
    void ExpectAUnitCanBeEntered(std::string_view unitText) {
        WaitFor(DanjiView);
        EXPECT_FALSE(MarkerIsShown());
        EXPECT_THAT(FadedBuildings(), IsEmpty());
        Tap(Screen::Size() / 2.f);
        WaitFor(DongView);
        TapText(unitText);
        WaitFor(WindowView);
    }
};

}  // namespace

TEST_F(Pictures, SnapshotModeClearsTheViewOfTheUnitAndBroadcastsOnce) {
    LaunchSnapshot("105", "1203호");
    WaitUntil([this] { return ReadyBroadcasts() > 0; }, "the broadcast");
    // A second broadcast would come after the first one awaited above, so time is left for it
    // before counting.
    Seconds(5);

    EXPECT_EQ(ReadyBroadcasts(), 1);
    EXPECT_TRUE(MarkerIsShown());
    // Buildings are faded selectively: 103 is, while 105, which holds the unit, and 108 are not.
    EXPECT_THAT(FadedBuildings(), AllOf(Contains("103"), Not(Contains("105")), Not(Contains("108"))));
    EXPECT_THAT(VisibleTexts(), AllOf(Contains(HasSubstr("105")), Not(Contains(HasSubstr("가람뜰")))));
    EXPECT_THAT(service.Requests("/webhook"), IsEmpty());
}

// Of two errors together, the report that reaches the webhook first ends the run, whichever is lost.
TEST_F(Pictures, SnapshotModePostsEachErrorAndQuitsOnceOneIsDelivered) {
    // Building 101 has no such unit, so the run does not reach its broadcast and stays open for
    // the errors logged below.
    LaunchSnapshot("101", "9999");
    WaitFor(DanjiView);
    Log::Warning("only a warning");
    Log::Error("Vimeo is down");
    Seconds(5);
    // Neither the warning nor the error about the video service is reported, so the webhook is
    // still unused after five seconds.
    EXPECT_THAT(service.Requests("/webhook"), IsEmpty());

    // The answer to one report is cut off and the other gets through. Both requests arrive all the
    // same, in an order that is not fixed, hence UnorderedElementsAre below.
    service.Inject("/webhook", sample::Fault::Truncate().Times(1));
    Log::Error("a & \"b\"");
    Log::Error("what follows from it");
    EXPECT_EQ(WaitExit(), 1);
    std::vector<std::string> texts;
    for (const sample::Request& request : service.Requests("/webhook"))
        texts.push_back(Json::parse(request.Field("payload")).at("text"));
    const std::string heading = "Snapshot Automator error\nStage: PROD, DanjiId: 1001, Dong: 101, Ho: 9999\n";
    EXPECT_THAT(texts, UnorderedElementsAre(heading + "LogType: Error, LogText: a & \"b\"\nStackTrace:\n",
                                            heading + "LogType: Error, LogText: what follows from it\nStackTrace:\n"));
    EXPECT_EQ(ReadyBroadcasts(), 0);
    // The unreported error counts here as well, which makes three with the two posted ones. The
    // warning does not.
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(Pictures, SnapshotModeGoesOnWhenAReportIsLostAndTriesAgainWithTheNextError) {
    service.Inject("/webhook", sample::Fault::Truncate().Times(1));
    LaunchSnapshot("101", "9999");
    WaitFor(DanjiView);
    Log::Error("lost on the way");
    WaitUntil([this] { return !service.Requests("/webhook").empty(); }, "the first report");
    // Time for the program to notice the lost answer. If it took the report for delivered, it
    // would quit within this pause.
    Seconds(3);
    EXPECT_EQ(Quits(), 0);

    Log::Error("delivered");
    EXPECT_EQ(WaitExit(), 1);
    // ASSERT stops the test here if there are fewer than two requests, because at(1) below would
    // throw.
    ASSERT_THAT(service.Requests("/webhook"), SizeIs(2));
    EXPECT_THAT(Json::parse(service.Requests("/webhook").at(1).Field("payload")).at("text").get<std::string>(),
                HasSubstr("LogText: delivered\n"));
    TakeErrors();
}

// The automation's own time-out ends a run that cannot report its errors, as it ends one whose unit is missing.
TEST_F(Pictures, SnapshotModeGoesOnWithNowhereToReportAnError) {
    // With either address the run must neither quit nor give up its picture: the broadcast still
    // comes, and the logged error is the only one, so failing to report it adds no further error.
    for (const std::string address : {"", "file:///etc/hostname"}) {
        LaunchSnapshot("105", "1203호", address);
        WaitFor(DanjiView);
        Log::Error("nowhere to go");
        WaitUntil([this] { return ReadyBroadcasts() > 0; }, "the broadcast");
        Seconds(1);
        EXPECT_EQ(Quits(), 0) << address;
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << address;
    }
}

TEST_F(Pictures, FramingAUnitFromAnotherBuildingLeavesTheSceneAsItWas) {
    Launch({.stage = "dev"});
    WaitFor(DanjiView);
    // The user is inside 105 when the command asks for a unit of 101, so the command has to leave
    // one building's view to frame another.
    TapText("105동");
    WaitFor(DongView);

    RunCommand("itemscreenshot 101 1203");
    // Seeing the marker first proves that the picture was begun. Otherwise the check that it has
    // gone could pass before anything had happened.
    WaitUntil(MarkerIsShown, "the marker");
    ExpectAUnitCanBeEntered("301호");
}

TEST_F(Pictures, TheConsoleSavesEveryUnitAndLeavesTheSceneAsItWas) {
    const TemporaryDirectory pictures;
    // Declared after the temporary directory and so destroyed before it: the process leaves the
    // folder before the folder goes.
    const Finally goBack([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
    std::filesystem::current_path(pictures.Path());
    const auto saved = [&] { return std::distance(std::filesystem::directory_iterator(pictures.Path()), {}); };

    Launch({.danjiId = "1003", .stage = "dev", .size = {180, 320}});
    WaitFor(DanjiView);
    RunCommand("autoitemscreenshottest");
    // Exchange returns the count of the previous look, so the loop ends when two looks five
    // seconds apart agree. Counts of 0, 12, 20 and 20 compare as -1 with 0, 0 with 12, 12 with 20,
    // then 20 with 20, which stops. The -1 ensures at least one wait, and the pictures must not
    // pause for five seconds before the last is saved.
    for (long before = -1; std::exchange(before, saved()) != saved();)
        Seconds(5);

    // Entries without a unit name get no picture, so they are left out of the expected number.
    long units = 0;
    for (const auto& dong : Service<Scenes>().FindComponents<DanjiDongRenderer>())
        units += std::ranges::count_if(dong->BuildingData().hos, [](const auto& ho) { return !ho.meta.호.empty(); });
    EXPECT_EQ(saved(), units);
    // The picture is as large as the screen given at launch. Its name is made of the complex, the
    // building and the unit.
    EXPECT_EQ(Image::Decode(ReadFile("ItemDanjiView_1003_101_301.jpg").value()).Size(), IVec2(180, 320));
    ExpectAUnitCanBeEntered("802호");
}

TEST(PictureFileName, StaysInTheWorkingFolder) {
    // The slashes, the backslash and the line break each become an underscore, while the dots
    // stay, harmless without a separator. The three underscores before 301 are the backslash, the
    // line break and the name's own joint.
    EXPECT_EQ(PictureFileName("1001", "가/../..\\\n", "301"), "ItemDanjiView_1001_가_.._..___301.jpg");
}

}  // namespace plinth::danji
