/*
 * Runs one launch of the app through its stages and measures the frames of each. Both measuring
 * functions make a Visit and call its stages in a fixed order, since a stage begins in the view
 * where the one before it ended. The driver gathers frame figures all the while, and a stage that
 * takes them leaves the next with figures of its own. EnterUnit also needs the building that
 * EnterBuilding chose.
 */
#include "bench/budgets/Visit.h"

#include "bench/budgets/Viewers.h"
#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/labels/DongLabels.h"
#include "danji/buildings/labels/DongTitle.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/scene/DanjiSelection.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Scenes.h"
#include "framework/messaging/FrameworkMessages.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"

namespace plinth::bench {
namespace {

using namespace danji;
using host::FrameStats;
using Frame = FrameStats::Frame;

constexpr IVec2 ScreenSize{540, 960};
constexpr int DragsEachWay = 5;
constexpr double SettlingSeconds = 2;

/// One launch, taken a stage at a time. Every frame is drawn.
class Visit : public Tracked {
public:
    explicit Visit(const host::LaunchPlan& plan) : driver(display, plan, [this](const Json& event) { Hear(event); }) {
        Dispatcher::Get<MessageLoadingComplete>().Add(this, [this] { built = true; });
    }

    Duration Launch() {
        driver.WaitMessage("plinthLoaded");
        return launch;
    }

    /// The scene is built in one frame, which dwarfs those of loading.
    Duration Build() {
        // If the scene was built while Launch still waited, its frame is among the stats already
        // gathered, so they are kept; otherwise they hold loading frames alone and are dropped.
        if (!built)
            driver.TakeStats();
        driver.WaitUntil([this] { return built; }, "the scene");
        return Worst(driver.TakeStats());
    }

    /// Gives the worst logic frame on the way.
    Duration Arrive(std::string_view state) {
        driver.WaitState(state);
        driver.Seconds(SettlingSeconds);
        return Worst(driver.TakeStats());
    }

    Duration LoadRings() {
        const SceneObject& rings =
            Service<Scenes>().FindComponent<DanjiAreaBuildings>()->Object().Require("ExtendAroundBuildings");
        std::size_t count = 0;
        const auto stoppedGrowing = [&] { return std::exchange(count, rings.Children().size()) == count && count > 0; };
        driver.WaitUntil(stoppedGrowing, "the rings");
        // No stats were taken since Build, so the worst frame covers the loading of the rings as
        // well as the settling.
        return Arrive("DanjiView");
    }

    Duration EnterBuilding() {
        building = std::ranges::max(Service<Scenes>().FindComponents<DanjiDongRenderer>(), {},
                                    [](const auto& dong) { return dong->BuildingData().hos.size(); });
        InNextFrame([this] {
            building->Labels().Title().Object().GetComponentInChildren<Button>(Inactive::Include)->clicked.Raise();
        });
        return Arrive("DongView");
    }

    Duration EnterUnit() {
        // A unit with listings takes no tap, so the first from the middle up that does is entered.
        InNextFrame([this] {
            const auto& units = building->Hos();
            DanjiSelection& selection = units.front()->Services().manager.Selection();
            // Of 101 units the search starts at index 50; if 50 and 51 refuse, 52 is selected and
            // the loop stops.
            for (std::size_t i = units.size() / 2; i < units.size() && !selection.SelectedHo(); ++i)
                selection.SelectHoRenderer(*units[i]);
        });
        return Arrive("WindowView");
    }

    ViewCost Drag() {
        // On the 540 by 960 screen these are (135, 528) and (405, 528).
        const Vec2 left = Vec2(ScreenSize) * Vec2(0.25f, 0.55f), right = Vec2(ScreenSize) * Vec2(0.75f, 0.55f);
        for (int drag = 0; drag < 2 * DragsEachWay; ++drag)
            drag < DragsEachWay ? driver.Drag(left, right) : driver.Drag(right, left);

        const FrameStats stats = driver.TakeStats();
        // The stats are already taken, so the frames in which the view comes to rest count neither
        // here nor, once dropped, in the next stage.
        driver.Seconds(SettlingSeconds);
        driver.TakeStats();
        return Use(stats);
    }

private:
    static Duration Now() {
        const auto wall = std::chrono::steady_clock::now().time_since_epoch();
        return {std::chrono::duration<double, std::milli>(wall).count(), host::ProcessMilliseconds()};
    }

    void Hear(const Json& event) {
        // An event without a body yields a null Json, for which contains is false.
        if (const Json body = event.value("body", Json()); body.contains("type") && body["type"] == "plinthLoaded")
            launch = {Now().wall - began.wall, Now().processor - began.processor};
    }

    void InNextFrame(const std::function<void()>& action) { bench::InNextFrame(driver, action); }

    host::OffscreenDisplay display{ScreenSize};
    // Members are initialised in this order, so the launch is timed from after the display is made
    // and before the driver is.
    const Duration began = Now();
    Duration launch;
    bool built = false;
    Ref<DanjiDongRenderer> building;
    // Last, so that the display it is given and the launch that Hear writes exist before it and
    // outlive it.
    host::Driver driver;
};

}  // namespace

VisitCost MeasureVisit(const host::LaunchPlan& plan) {
    Visit visit(plan);
    VisitCost cost;
    cost.launch = visit.Launch();
    cost.building = visit.Build();
    visit.Arrive("DanjiView");
    cost.views[0] = visit.Drag();
    cost.enteringBuilding = visit.EnterBuilding();
    cost.views[1] = visit.Drag();
    cost.enteringUnit = visit.EnterUnit();
    cost.views[2] = visit.Drag();
    cost.peakMegabytes = PeakMegabytes();
    return cost;
}

Duration MeasureRings(const host::LaunchPlan& plan) {
    Visit visit(plan);
    visit.Launch();
    // Its result is not wanted, but taking the stats here keeps the build frame out of the rings'
    // figure.
    visit.Build();
    return visit.LoadRings();
}

}  // namespace plinth::bench
