/*
 * Exits the module in the middle of loading, camera flights, an open sheet and a pending inquiry.
 * Each test supplies a `begin` step that leads into the process and an `isOver` predicate that
 * tells when it has ended, and ExitDuring hands both to the base class. Flights share
 * ExitDuringFlight, which derives the two from the destination state.
 */
#include "danji/camera/IDanjiCameraController.h"
#include "engine/web/WebView.h"
#include "tests/scenarios/endurance/Endurance.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;

class SuddenExit : public Endurance {
protected:
    // Work that is spread over frames starts in the first few, so none of these is left out.
    void ExitDuring(const std::function<void()>& begin, const std::function<bool()>& isOver) {
        Endurance::ExitDuring(begin, isOver, {.shortFormFrame = 1, .everyFrameUntil = 4});
    }

    // The camera takes on the state of its destination while it is still moving, so reaching that
    // state marks the start of the flight and IsStateChanging() its end. The null check matters
    // only in the wait, since `takeOff` may launch the module; once the wait is over there is a
    // camera.
    void ExitDuringFlight(DanjiCameraState destination, const std::function<void()>& takeOff) {
        const auto begin = [&] {
            takeOff();
            WaitUntil([&] { return SceneCamera() && SceneCamera()->GetState() == destination; }, "the flight");
        };
        ExitDuring(begin, [] { return !SceneCamera()->IsStateChanging(); });
    }

    /// Once the screens have come to rest, so that they take the back button.
    void StartIn(std::map<std::string, std::string> place) {
        // Set after the caller's entries, so it replaces any value they hold.
        place["useWebview"] = "false";
        Visit({.options = std::move(place)});
        Seconds(1);
    }

    // Returns right after the tap, with the flight to the plan just begun. A caller that needs to
    // be there must wait for HoDetail itself.
    void OpenPlan() {
        StartIn({{"ho_id", "301호"}});
        Drive().drawsTextures = false;
        TapObject("btn_open");
    }
};

TEST_F(SuddenExit, WhileLoading) {
    const auto launchWithoutCache = [&] {
        // The module goes before its state folder is removed, so the launch that follows finds
        // nothing kept from an earlier run.
        DestroyModule();
        std::filesystem::remove_all(folder.Path() / "state");
        Launch({.danjiId = "1002"});
        Drive().outsideWorkSeconds = 0.002;  // Spreads the transfers over more frames.
    };
    // While loading there may be no camera yet, so the predicate has to allow for null.
    ExitDuring(launchWithoutCache, [] { return SceneCamera() && SceneCamera()->GetState() == IntroView; });
}

TEST_F(SuddenExit, InTheIntro) {
    const auto begin = [&] {
        Launch({.danjiId = "1002"});
        WaitMessage("plinthLoaded");
    };
    // The state alone would end this too early, as it already reads DanjiView during the flight
    // there.
    ExitDuring(begin, [] { return SceneCamera()->GetState() == DanjiView && !SceneCamera()->IsStateChanging(); });
}

TEST_F(SuddenExit, OnStartingInAUnit) {
    ExitDuringFlight(WindowView, [&] {
        Launch({.danjiId = "1002", .options = {{"dong_id", "101동"}, {"ho_id", "401호"}, {"item_id", "10020001"}}});
    });
}

TEST_F(SuddenExit, FlyingToABuildingAndBack) {
    ExitDuringFlight(DongView, [&] {
        Launch({.danjiId = "1002"});
        WaitFor(DanjiView);
        TapText("101동");
    });
    ExitDuringFlight(DanjiView, [&] {
        StartIn({});
        Back();
    });
}

TEST_F(SuddenExit, FlyingIntoAUnitAndBack) {
    ExitDuringFlight(WindowView, [&] {
        StartIn({});
        TapText("202호");
    });
    ExitDuringFlight(DongView, [&] {
        StartIn({{"ho_id", "301호"}});
        Back();
    });
}

TEST_F(SuddenExit, FlyingToTheFloorPlanAndBack) {
    ExitDuringFlight(HoDetail, [&] { OpenPlan(); });
    ExitDuringFlight(WindowView, [&] {
        OpenPlan();
        // Back must start from a camera at rest on the plan; pressed sooner, it would interrupt
        // the flight in.
        WaitFor(HoDetail);
        Seconds(1);
        Back();
    });
}

TEST_F(SuddenExit, WithASheetOpen) {
    const auto begin = [&] {
        Visit({.options = {{"ho_id", "401호"}, {"item_id", "10020001"}}});
        WaitUntil([] { return IsOpen("HoShortsWebView"); }, "the sheet");
    };
    ExitDuring(begin, [] { return PageOf("HoShortsWebView").IsVisible(); });
}

TEST_F(SuddenExit, WithAnInquiryPending) {
    // Holding the answer back for half a second leaves frames between the tap and the confirmation
    // in which to exit.
    service.Inject("/messages", sample::Fault::Stall(std::chrono::milliseconds(500)));
    const auto begin = [&] {
        VisitListing({.options = {{"pinpoint", User("token", true)}}});
        TapObject("inquire_button");
        TapText("문의 보내기");
    };
    ExitDuring(begin, [&] { return Shows("문의를 보냈어요"); });
}

}  // namespace
}  // namespace plinth::danji
