/*
 * Opens the model house's viewers one after another through a driver, uses them for a moment and
 * records frame times, draw calls and memory. MeasureViewers runs the visits on one Visits object:
 * a visit finds its beacon, Measure opens and uses the viewer, and BackToTheTour closes it and
 * fills in the memory that remains. They share the driver's frame statistics, which TakeStats
 * hands over and starts afresh, so what a figure covers depends on where the last TakeStats stood.
 * The free functions at the end turn statistics into costs, and Tour.cpp uses some of them too.
 */
#include "bench/budgets/Viewers.h"

#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/web/WebView.h"
#include "hosts/driver/Driver.h"
#include "modelhouse/exhibits/ModelhouseObjectVRPopup.h"
#include "modelhouse/exhibits/ModelhouseResortVRPopup.h"
#include "modelhouse/exhibits/ModelhouseWebviewPopup.h"
#include "modelhouse/exhibits/VimeoController.h"
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/screens/VimeoFullScreenUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ModelhouseResortVRUI.h"
#include "ui/video/PlinthVimeoPlayer.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace plinth::bench {
namespace {

using namespace modelhouse;
using host::FrameStats;
using Frame = FrameStats::Frame;
using enum ModelhouseObjectVRUI::ObjectVRUIState;

// Drag points are fractions of this size, so it must agree with the display that Tour.cpp creates.
constexpr IVec2 ScreenSize{540, 960};
constexpr double SettlingSeconds = 1, WatchingSeconds = 3;
constexpr int DragsEachWay = 3;
// A bound for the paging loop, in case the button for the next photo never goes away: 20 pages at
// 0.3 s are 6 s of waiting at most.
constexpr int MostPhotos = 20;
constexpr double PageSeconds = 0.3;

/// One that is in use before one that waits hidden, as the beacons and screens of other zones do.
template <class Component>
Ref<Component> Find() {
    // The plain search passes over inactive objects; only when it finds none are they included, so
    // the result may be a hidden component, or null where there is no such component at all.
    const Ref<Component> active = Service<Scenes>().FindComponent<Component>();
    return active ? active : Service<Scenes>().FindComponent<Component>(Inactive::Include);
}

template <class Screen>
bool Shown() {
    // False as well for a screen that does not exist yet, so it can be polled while one is being
    // opened.
    const Ref<Screen> screen = Find<Screen>();
    return screen && screen->IsVisible();
}

// Looks only below the given screen, so an object of the same name in another screen does not
// count.
bool ShownIn(ScreenUI& screen, std::string_view name) {
    const Ref<SceneObject> object = screen.Object().FindDescendant(name);
    return object && object->ActiveInHierarchy();
}

// The order of the tests matters: the web view is asked for only once its screen exists and is
// active.
bool PageShown(std::string_view screen) {
    const Ref<SceneObject> object = Service<Scenes>().Find(screen);
    return object && object->ActiveInHierarchy() && object->Require<WebView>("WebViewImpl").IsVisible();
}

// Walks through the viewers and gathers their costs. Each visit expects to start from the tour at
// rest and ends by going back there, so the visits can follow one another.
class Visits {
public:
    explicit Visits(host::Driver& driver) : driver(driver) {}

    // Without a beacon the model house has no such viewer, and its entries simply stay unmeasured.
    // The steps inside build on one another: the complex first, then a unit's plan, then the
    // window reached from that plan.
    void ObjectViewer() {
        const Ref<ModelhouseObjectVRPopup> beacon = Find<ModelhouseObjectVRPopup>();
        if (!beacon)
            return;
        Measure(Viewer::Complex, [&] {
            InNextFrame(driver, [&] { beacon->PopUp(); });
            auto& ui = *Find<ModelhouseObjectVRUI>();
            // Being visible is not enough: the state and the end of the transition are awaited
            // too, or the viewer would be used while still moving.
            return Open([&] { return ui.IsVisible() && ui.State() == RoomTypeView && !ui.IsTransitioning(); },
                        "the complex's model", &ui);
        });
        ModelhouseObjectVRUI& ui = *Find<ModelhouseObjectVRUI>();

        // A type with a model of its own and views from its windows, and one shown by a downloaded plan.
        const auto& types = ModelhouseObjectVRData::RoomTypes;
        // Either search may come up empty; the steps that depend on it are then left out.
        const auto modelled = std::ranges::find_if(types, [&](const std::string& type) {
            return ui.HasPlanView(type) && ModelhouseObjectVRData::GetWindowViewFloors(type);
        });
        const auto drawn = std::ranges::find_if(types, [&](const std::string& type) { return !ui.HasPlanView(type); });
        if (modelled != types.end()) {
            Measure(Viewer::UnitModel, [&] { return EnterPlan(ui, *modelled); });
            Measure(Viewer::Window, [&] {
                InNextFrame(driver, [&] { ui.OnClickWindowView(); });
                return Open([&] { return ui.State() == WindowView && !ui.IsTransitioning(); }, "the window's view");
            });
            driver.PressKey("Escape");
            // The next plan is entered only once this one is back and still.
            driver.WaitUntil([&] { return ui.State() == PlanView && !ui.IsTransitioning(); }, "the plan again");
        }
        if (drawn != types.end())
            Measure(Viewer::Plan, [&] { return EnterPlan(ui, *drawn); });
        BackToTheTour([&] { return !ui.IsVisible(); });
    }

    void Resort() {
        const Ref<ModelhouseResortVRPopup> beacon = Find<ModelhouseResortVRPopup>();
        if (!beacon)
            return;
        Measure(Viewer::ResortDay, [&] {
            InNextFrame(driver, [&] { beacon->PopUp(); });
            auto& ui = *Find<ModelhouseResortVRUI>();
            return Open([&] { return ui.IsVisible() && !ui.IsFlyingIn(); }, "the resort", &ui);
        });
        ModelhouseResortVRUI& ui = *Find<ModelhouseResortVRUI>();

        // Shared by three steps; it reads the camera anew each time it is called.
        const auto atRest = [&] { return !ui.IsCameraBlending(); };
        Measure(Viewer::ResortArea, [&] {
            // Drops the frames gathered so far, so that the opening is counted from the tap.
            driver.TakeStats();
            driver.TapObject("4_Golf");
            const Duration opening = Open(atRest, "an area of the resort");
            // Called inside the opening step on purpose: Measure reads the resident memory when
            // this lambda returns, so the photos are in it, while `opening` was already taken and
            // stays free of the paging.
            BrowseGallery(ui);
            return opening;
        });
        driver.PressKey("Escape");
        driver.WaitUntil(atRest, "the resort's overview");

        // Its opening is the run from evening to night.
        Measure(Viewer::ResortNight, [&] {
            driver.TakeStats();
            driver.TapObject("toggle_daynight");
            return Open([&] { return !ui.IsClockRunning(); }, "the night");
        });
        BackToTheTour([&] { return !ui.IsVisible(); });
    }

    /// Pages through the area's photos, which its memory then includes, and goes back to the area.
    void BrowseGallery(ModelhouseResortVRUI& ui) {
        driver.WaitUntil([&] { return ShownIn(ui, "GalleryButton"); }, "the area's photos");
        driver.TapObject("GalleryButton");
        driver.Seconds(SettlingSeconds);
        // Ends when the button is no longer shown or after MostPhotos taps, whichever comes first.
        for (int page = 0; page < MostPhotos && ShownIn(ui, "NextImageButton"); ++page) {
            driver.TapObject("NextImageButton");
            driver.Seconds(PageSeconds);
        }
        driver.PressKey("Escape");
        driver.WaitUntil([&] { return !ShownIn(ui, "GalleryBoard"); }, "the area again");
        driver.Seconds(SettlingSeconds);
        // Forgets the frames of the gallery, which would otherwise count as use of the area.
        driver.TakeStats();
    }

    void Video() {
        const Ref<VimeoController> wall = Find<VimeoController>();
        if (!wall)
            return;
        Measure(Viewer::Video, [&] {
            InNextFrame(driver, [&] { wall->OpenFullScreen(); });
            return Open(
                [] {
                    // Looked up at every poll, because the screen may not be there when the
                    // waiting starts.
                    const Ref<VimeoFullScreenUI> screen = Find<VimeoFullScreenUI>();
                    return screen && screen->IsVisible() && screen->Player().videoPlayer->IsPlaying();
                },
                "the video");
        });
        // Closed through its own exit handler instead of the Escape key. The handler runs only
        // while the screen is shown, so the lookup in it finds one.
        BackToTheTour([] { return !Shown<VimeoFullScreenUI>(); }, [] { Find<VimeoFullScreenUI>()->OnClickExit(); });
    }

    /// The surroundings page and the chatbot; the worse of the two.
    void Pages() {
        struct Page {
            std::string_view screen;
            Ref<ModelhouseUIPopup> beacon;
        };
        const Page pages[] = {{"ModelhouseWebViewUI", Find<ModelhouseWebviewPopup>()},
                              {"ModelhouseChatbotWebViewUI", Find<ModelhouseChatbotWebviewPopup>()}};
        ViewerCost& worst = costs.viewers[int(Viewer::Pages)];
        for (const Page& page : pages) {
            if (!page.beacon)
                continue;
            // Measure keeps a pointer to this local until BackToTheTour has filled in the memory
            // after closing and dropped it, so both calls must come within the same turn of the
            // loop.
            ViewerCost cost;
            Measure(cost, page.screen, [&] {
                InNextFrame(driver, [&] { page.beacon->PopUp(); });
                return Open([&] { return PageShown(page.screen); }, page.screen);
            });
            // The first page measured is taken whatever it cost; a later one replaces it only if
            // its logic was slower.
            if (cost.measured && (!worst.measured || cost.use.logic.wall > worst.use.logic.wall))
                worst.use = cost.use;
            worst.opening = std::max(worst.opening, cost.opening, ByWall);
            worst.use.drawCalls = std::max(worst.use.drawCalls, cost.use.drawCalls);
            worst.measured |= cost.measured;
            BackToTheTour([&] { return !PageShown(page.screen); },
                          [&] { Service<Scenes>().Find(page.screen)->GetComponent<ScreenUI>()->Close(); });
            // Memory is merged after the return to the tour, since the figure for the closed page
            // is not known before.
            worst.openMegabytes = std::max(worst.openMegabytes, cost.openMegabytes);
            worst.closedMegabytes = std::max(worst.closedMegabytes, cost.closedMegabytes);
            worst.peakMegabytes = std::max(worst.peakMegabytes, cost.peakMegabytes);
        }
    }

    // `measuring` points into this while a viewer is open, so a Visits must not be copied or moved
    // in the middle of a visit.
    ViewersCost costs;

private:
    static bool ByWall(const Duration& a, const Duration& b) { return a.wall < b.wall; }

    /// A failed viewer is left unmeasured, and said so; the rest go on.
    void Attempt(std::string_view what, const std::function<void()>& action) {
        // Stops exceptions derived from std::exception at this one step; the message goes to the
        // error stream, apart from the tables.
        try {
            action();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", what, error.what());
        }
    }

    /// `open` gives the worst logic frame of the opening; then the viewer is used.
    /// Screens that play by themselves are watched, the rest orbited.
    void Measure(Viewer viewer, const std::function<Duration()>& open) {
        Measure(costs.viewers[int(viewer)], ViewerNames[int(viewer)], open, viewer == Viewer::Video);
    }
    // Called directly, it watches unless told otherwise, as the pages need; the overload above
    // orbits everything but the video.
    void Measure(ViewerCost& cost, std::string_view what, const std::function<Duration()>& open, bool watched = true) {
        Attempt(what, [&] {
            // The order is part of the result: memory is read before the use adds to it, and
            // `measured` is set last, so an exception at any step leaves it false.
            cost.opening = open();
            cost.openMegabytes = ResidentMegabytes();
            cost.use = watched ? Watch() : Orbit();
            cost.peakMegabytes = PeakMegabytes();
            cost.measured = true;
        });
        // Outside the attempt, so a viewer that failed also gets its memory after closing and is
        // cleared from the list with the others.
        measuring.push_back(&cost);
    }

    /// A first opening explains itself over `screen`, which a tap ends once the opening is measured.
    Duration Open(const std::function<bool()>& opened, std::string_view what, ScreenUI* screen = nullptr) {
        driver.WaitUntil(opened, what);
        driver.Seconds(SettlingSeconds);
        // Covers all frames since the last TakeStats, the settling included, so work that comes
        // just after the opening still counts.
        const Duration worst = Worst(driver.TakeStats());
        if (screen && ShownIn(*screen, "tutorial")) {
            driver.TapObject("tutorial");
            driver.Seconds(SettlingSeconds);
            driver.TakeStats();
        }
        return worst;
    }

    Duration EnterPlan(ModelhouseObjectVRUI& ui, const std::string& type) {
        InNextFrame(driver, [&] { ui.CheckAndEnterPlanView(type); });
        // The plan's object is awaited along with the state.
        return Open([&] { return ui.State() == PlanView && ui.PlaneViewObject() && !ui.IsTransitioning(); },
                    fmt::format("the plan of {}", type));
    }

    /// Drags each way across the middle, then a moment at rest.
    ViewCost Orbit() {
        return DragBackAndForth(driver, Vec2(ScreenSize) * Vec2(0.3f, 0.5f), Vec2(ScreenSize) * Vec2(0.7f, 0.5f),
                                DragsEachWay, SettlingSeconds);
    }

    // Touches nothing; the cost is that of the screen running by itself.
    ViewCost Watch() {
        driver.Seconds(WatchingSeconds);
        return Use(driver.TakeStats());
    }

    void BackToTheTour(const std::function<bool()>& closed, const std::function<void()>& close = {}) {
        // Viewers with steps inside may need more than one Escape, so closing is repeated until
        // `closed` holds, four times at most. One that is already closed gets none.
        for (int backs = 0; !closed() && backs < 4; ++backs) {
            close ? InNextFrame(driver, close) : driver.PressKey("Escape");
            driver.Seconds(SettlingSeconds);
        }
        driver.WaitUntil([] { return Shown<ModelhouseMainUI>(); }, "the tour");
        driver.Seconds(SettlingSeconds);
        // Leaves no frames of the closing for the next viewer's opening.
        driver.TakeStats();
        // A viewer with steps inside (a plan, an area) is left as a whole.
        for (ViewerCost* cost : measuring)
            cost->closedMegabytes = ResidentMegabytes();
        // The pointers must not outlive this call, as the pages' costs are locals of their loop.
        measuring.clear();
    }

    host::Driver& driver;
    // Costs of the viewers opened since the last return to the tour; not owned.
    std::vector<ViewerCost*> measuring;
};

}  // namespace

// The second number in statm is the resident size in pages: 51200 pages of 4096 bytes make 200 MB.
// If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Linux gives `ru_maxrss` in kilobytes, so one division is enough. It is a high-water mark for the
// whole process and never falls: a small viewer opened after a large one reports at least the
// large one's peak.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// The 100th percentile is the maximum. Wall and processor time are ranked separately, so the two
// may come from different frames.
Duration Worst(const FrameStats& stats) {
    return {stats.Percentile(&Frame::logicMs, 100), stats.Percentile(&Frame::logicProcessorMs, 100)};
}

// Logic is taken at the 99th percentile, so a rare spike does not set the figure for steady use,
// while the openings go by the very worst frame.
ViewCost Use(const FrameStats& stats) {
    return {{stats.Percentile(&Frame::logicMs, 99), stats.Percentile(&Frame::logicProcessorMs, 99)},
            {stats.Percentile(&Frame::frameMs, 50), stats.Percentile(&Frame::frameProcessorMs, 50)},
            stats.Percentile(&Frame::drawCalls, 100),
            stats.Percentile(&Frame::triangles, 100)};
}

ViewCost DragBackAndForth(host::Driver& driver, Vec2 from, Vec2 to, int times, double seconds) {
    // With `times` at 3, drags 0 to 2 go forth and 3 to 5 come back. The statistics reach back to
    // the last TakeStats, so the caller has to have emptied them.
    for (int drag = 0; drag < 2 * times; ++drag)
        drag < times ? driver.Drag(from, to) : driver.Drag(to, from);
    driver.Seconds(seconds);
    return Use(driver.TakeStats());
}

void InNextFrame(host::Driver& driver, const std::function<void()>& action) {
    // The listener has to live until the frame below has run. The action is called within that
    // frame, so it may capture the caller's locals by reference.
    struct Listener : Tracked {
    } listener;
    Engine::Current().On(FramePhase::Pointer).Add(&listener, action);
    driver.Frames(1);
}

ViewersCost MeasureViewers(host::Driver& driver) {
    Visits visits(driver);
    // Whatever ran before is dropped, so that the first opening does not include it.
    driver.TakeStats();
    visits.ObjectViewer();
    visits.Resort();
    visits.Video();
    visits.Pages();
    return visits.costs;
}

}  // namespace plinth::bench
