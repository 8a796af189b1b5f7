/*
 * Launches sample complexes, taps or goes back, and checks which view the camera reaches and what
 * the service was asked for. Eye() and Seed() read the running viewer at each call, so tests copy
 * a position or seed before the step that may change it. The service's record of requests grows
 * until ForgetRequests clears it, which matters wherever requests are counted.
 */
#include "danji/camera/IDanjiCameraController.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/sky/Sky.h"
#include "engine/system/Preferences.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;

class Selecting : public Viewer {
protected:
    static IDanjiCameraController& Eye() { return *Service<Scenes>().FindComponent<IDanjiCameraController>(); }
    static std::string Seed() { return Service<Preferences>().GetString("itemAgentSeed"); }

    void Back(DanjiCameraState to) {
        Send("unity", "back");
        WaitFor(to);
    }
    // Starts by waiting for the complex view, so it can be used after a launch and again after a
    // Back to that view.
    void OpenFirstBuilding() {
        WaitFor(DanjiView);
        TapText("101동");
        WaitFor(DongView);
        Seconds(1);
    }
    void WaitAnalytics(const std::string& text) {
        const auto mentions = [&](const sample::Request& request) { return request.body.find(text) != text.npos; };
        WaitUntil([&] { return std::ranges::any_of(service.Requests("/events"), mentions); }, text);
    }
};

TEST_F(Selecting, TapsLeadIntoAUnitAndBackRestoresEachPose) {
    Launch({.danjiId = "1001"});
    WaitFor(DanjiView);
    const Vec3 overview = Eye().Position();
    OpenFirstBuilding();
    const Vec3 facade = Eye().Position();
    const std::string firstSeed = Seed();

    TapText("302호");
    WaitFor(WindowView);
    WaitText("101동 302호");
    // Each text is searched for in everything received so far, so the order in which the four
    // arrive is not tested.
    for (const char* event : {"동선택", "호선택", "첫진입", "FRAME_COUNT"})
        WaitAnalytics(event);

    Back(DongView);
    EXPECT_LT(Distance(Eye().Position(), facade), 0.1f);
    // The seed noted in the building must have been replaced by the time the visit to the unit is
    // over.
    EXPECT_NE(Seed(), firstSeed);
    Back(DanjiView);
    EXPECT_LT(Distance(Eye().Position(), overview), 0.1f);
}

TEST_F(Selecting, ATouchThatJerksSelectsNothing) {
    Launch({.danjiId = "1001", .options = {{"dong_id", "101동"}}});
    WaitFor(DongView);
    const Vec2 point{330, 620};
    const auto touch = [&](plinth_touch_phase phase, Vec2 at) {
        // Each phase gets a frame of its own, so the app sees the touch begin, move and end one
        // after another.
        plinth_touch(Drive().App().Module(), 0, phase, at.x, at.y);
        Frames(1);
    };
    // The first pass slides the finger by 6 and must leave the building view in place, which the
    // check at the head of the second pass confirms. The second pass touches the same point
    // without sliding and opens a unit, which proves that the first one did not merely miss.
    for (float jerk : {6.f, 0.f}) {
        EXPECT_EQ(Eye().GetState(), DongView);
        touch(PLINTH_TOUCH_BEGAN, point);
        touch(PLINTH_TOUCH_MOVED, point + Vec2(jerk, 0));
        touch(PLINTH_TOUCH_ENDED, point + Vec2(jerk, 0));
        Seconds(0.5);
    }
    EXPECT_EQ(Eye().GetState(), WindowView);
}

TEST_F(Selecting, PricesAreAskedForOnceByServiceType) {
    // The counts stand in the order of the kinds asked for below: 1002 wants one hestaraprice, one
    // publicprice and no presaleprice.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"1001", {1, 1, 1}}, {"1002", {1, 1, 0}}, {"1003", {0, 0, 1}}};
    for (const auto& [id, expected] : cases) {
        // Clearing here keeps the counts per complex. The building is then opened twice, so asking
        // again on the second opening would give 2 where 1 is expected.
        service.ForgetRequests();
        Launch({.danjiId = id});
        OpenFirstBuilding();
        Back(DanjiView);
        OpenFirstBuilding();

        std::vector<int> counts;
        for (const char* kind : {"/hestaraprice", "/publicprice", "/presaleprice"})
            counts.push_back(int(service.Requests(kind).size()));
        EXPECT_EQ(counts, expected) << id;
    }
}

TEST_F(Selecting, TheLaunchOptionsChooseTheFirstView) {
    struct Case {
        const char *complex, *dong, *ho;
        DanjiCameraState view;
    };
    // An unknown building leaves the launch at the complex even though a unit is named, and an
    // unknown unit leaves it at the building. Both buildings and units may be given by name or by
    // id, as 301호 and 21010301 show.
    const Case cases[] = {
        {"1002", "999동", "301호", DanjiView},       {"1002", "1002101", "", DongView},
        {"1002", "101동", "no such unit", DongView}, {"1003", "101동", "301호", WindowView},
        {"1002", "101동", "21010301", WindowView},
    };
    for (const Case& launch : cases) {
        SCOPED_TRACE(fmt::format("{} {}", launch.dong, launch.ho));
        Launch({.danjiId = launch.complex, .options = {{"dong_id", launch.dong}, {"ho_id", launch.ho}}});
        WaitFor(launch.view);
    }
}

TEST_F(Selecting, ALaunchIntoAListedUnitSelectsItsListingAndCanBeLeft) {
    Launch({.danjiId = "1001", .options = {{"dong_id", "101동"}, {"ho_id", "401호"}}});
    const Json request = WaitMessage("openModal").at("data");
    EXPECT_EQ(request.at("screenName"), "HomeAptItemsHomeTourForPlinth");
    EXPECT_EQ(request.at("param").at("hasVr"), true);
    EXPECT_EQ(request.at("param").at("danjiId"), "1001");

    WaitFor(WindowView);
    Back(DongView);
    WaitText("8.5억");
    Back(DanjiView);
    // Another building can be opened, so the launch's choice of 101동 no longer holds once it has
    // been left.
    TapText("102동");
    WaitFor(DongView);
}

TEST_F(Selecting, TheSceneOpensAtHalfPastTwelveOnItsSeasonsDayWithThatDaysSunPath) {
    Launch({.danjiId = "1003"});
    WaitFor(DanjiView);
    const SkyClock& clock = Service<Scenes>().FindComponent<Sky>()->clock;
    // 12.5 * 60 is 750 minutes after midnight, half past twelve.
    EXPECT_EQ(clock.minuteOfDay, 12.5 * 60);
    EXPECT_EQ(clock.day, 105);

    SceneObject& pivot = Service<Scenes>().Active().Container().Require("SunTracePivot");
    // The path may be hidden at this time, and Inactive::Include finds its line all the same.
    const std::vector<Vec3>& path = pivot.GetComponentInChildren<LineRenderer>(Inactive::Include)->points;
    // Stops the test on a short path, since front() and back() below need points to read. They run
    // from sunrise to past sunset, with east towards positive x.
    ASSERT_GT(path.size(), 12);
    EXPECT_TRUE(path.front().x > 0 && path.front().y > 0) << "rises in the east";
    EXPECT_TRUE(path.back().x < 0 && path.back().y < 0) << "ends below the western horizon";
}

}  // namespace
}  // namespace plinth::danji
