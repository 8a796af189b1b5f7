/*
 * Goes into a unit and backs out again, checking that the building view returns unchanged and that
 * a run can end while thumbnails are stalled. Back pairs each back message with the state it must
 * lead to. The helpers then compare the panels with the units that hold one, and the visible
 * numbers with those read before the first visit.
 */
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/HoPanelComponent.h"
#include "engine/scene/Scenes.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;

class RoundTrips : public Viewer {
protected:
    void Back(DanjiCameraState to) {
        Send("unity", "back");
        WaitFor(to);
        Seconds(1.5);
    }

    std::vector<std::string> NumbersAndPrices() {
        std::vector<std::string> texts = VisibleTexts();
        // Keeps the texts with a digit, such as 8.5억, and sorts them, so the order in which they
        // are found does not matter.
        std::erase_if(texts, [](const std::string& text) { return text.find_first_of("0123456789") == text.npos; });
        std::ranges::sort(texts);
        return texts;
    }

    void ExpectOnePanelPerUnit() {
        const auto units = Service<Scenes>().FindComponents<DanjiHoRenderer>(Inactive::Include);
        // A panel left over from an earlier visit would make more panels than units that point to
        // one.
        const auto labelled = std::ranges::count_if(units, [](const auto& unit) { return unit->TargetHoPanel(); });
        EXPECT_THAT(Service<Scenes>().FindComponents<HoPanelComponent>(), SizeIs(labelled));
        EXPECT_THAT(VisibleTexts(), Contains("501호").Times(1));
    }
};

TEST_F(RoundTrips, FiveVisitsToAUnitBringBackTheSamePanelsAndCards) {
    Launch({.danjiId = "1002", .options = {{"dong_id", "101동"}}});
    WaitFor(DongView);
    WaitText("8.5억");
    Seconds(1.5);
    const std::vector<std::string> texts = NumbersAndPrices();

    for (int trip = 0; trip < 5; ++trip) {
        SCOPED_TRACE(trip);
        TapText("501호");
        WaitFor(WindowView);
        EXPECT_THAT(VisibleTexts(), Not(Contains("303호")));

        Back(DongView);
        ExpectOnePanelPerUnit();
        EXPECT_EQ(NumbersAndPrices(), texts);
    }
}

TEST_F(RoundTrips, ALaunchIntoAUnitCanBeLeftAndEndedWhileThumbnailsLoad) {
    constexpr auto Thumbnails = "?w=";
    service.Inject(Thumbnails, sample::Fault::Stall());
    Launch({.danjiId = "1002", .options = {{"dong_id", "101동"}, {"ho_id", "302호"}}});
    // Every frame would otherwise wait its full length for the stalled transfers.
    Drive().outsideWorkSeconds = 0.002;
    WaitFor(WindowView);
    Back(DongView);
    ExpectOnePanelPerUnit();
    // Without a request seen here, the stall might have held nothing, and the exit below would not
    // show that loading can be cut short.
    WaitUntil([&] { return !service.Requests(Thumbnails).empty(); }, "a request for a thumbnail");

    Back(DanjiView);
    Send("unity", "back");
    TapText("그만보기");
    EXPECT_EQ(WaitExit(), 0);

    // The late pictures must find nothing of the ended run.
    service.Heal();
    Drive().Relaunch();
    WaitFor(WindowView);
}

}  // namespace
}  // namespace plinth::danji
