#include "bench/budgets/Tour.h"

#include "engine/media/VideoPlayer.h"
#include "engine/render/PlanarReflection.h"
#include "engine/scene/Scenes.h"
#include "framework/messaging/FrameworkMessages.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "hosts/driver/ScreenProbe.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/screens/ModelhouseMainUI.h"

namespace plinth::bench {
namespace {

using namespace modelhouse;
using host::FrameStats;
using Frame = FrameStats::Frame;
using Clock = std::chrono::steady_clock;

constexpr IVec2 ScreenSize{540, 960};
constexpr double SettlingSeconds = 2, LookingSeconds = 3, WalkingSeconds = 6;
constexpr int DragsEachWay = 5, WalkingStrokes = 12, ReflectionFrames = 60;
// The wait that follows the video's start, and the least the scene's load is given.
constexpr double IntroSettleSeconds = 1;
constexpr int LeastLoadingFrames = int(ModelhouseManager::MinimumLoadingSeconds / host::Driver::FrameSeconds);

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

Ref<SceneObject> Find(std::string_view name) {
    return Service<Scenes>().Find(name);
}

class Tour : public Tracked {
public:
    explicit Tour(const host::LaunchPlan& plan) : driver(display, plan) {
        Dispatcher::Get<MessageLoadingComplete>().Add(this, [this] { setUp = true; });
    }

    /// Follows the launch frame by frame, so that the waits of the intro can be taken out of its time.
    void ComeToTheChoice(TourCost& cost) {
        std::vector<Clock::time_point> frameStarts;
        std::optional<std::size_t> playing, loading, setUpFrame;
        const auto chosen = [&] {
            frameStarts.push_back(Clock::now());
            const std::size_t frame = frameStarts.size() - 1;
            const Ref<SceneObject> intro = Find("[ModelhouseIntro]");
            if (!playing && intro && intro->GetComponent<VideoPlayer>()->IsPlaying())
                playing = frame;
            if (!loading && Find("[WaitForLoadFinish]")) {
                loading = frame;
                // An intro that never plays is waited for, and that is the figure's business too.
                playing = playing.value_or(frame);
                driver.TakeStats();
            }
            if (setUp && !setUpFrame)
                setUpFrame = frame - 1;
            return setUpFrame && Manager().state() == ModelhouseState::CharacterSelect && host::PlaceOfObject("Dot_0");
        };
        driver.WaitUntil(chosen, "the character choice");
        cost.setup = Worst(driver.TakeStats());

        // The video may take a moment to start, and the scene's load may outlast its least time; both count.
        const Clock::time_point earliestSetUp = frameStarts.at(std::min(*loading + LeastLoadingFrames, *setUpFrame));
        cost.choice.wall = Milliseconds(frameStarts[*playing] - began) +
                           Milliseconds(frameStarts[*setUpFrame] - earliestSetUp) +
                           Milliseconds(Clock::now() - frameStarts[*setUpFrame]);
        cost.choice.processor = host::ProcessMilliseconds() - processorBegan;
        driver.Seconds(IntroSettleSeconds);
    }

    Duration EnterTheTour() {
        driver.TakeStats();
        driver.TapText("입장하기");
        driver.WaitState("MetaMain");
        driver.Seconds(SettlingSeconds);
        const Duration worst = Worst(driver.TakeStats());
        // The tour may begin with its lesson, which a tap ends.
        if (HasText(Lesson)) {
            driver.TapText(Lesson);
            driver.Seconds(SettlingSeconds);
        }
        return worst;
    }

    /// Drags that walk the avatar about, then a walk to the next zone past the guides; where the tour walks.
    Measured Walk() {
        Measured logic;
        if (!Find("ModelhousePlayerController/Player"))
            return logic;
        // Counted from the top: up the screen walks away from the camera.
        const Vec2 from = Vec2(ScreenSize) * Vec2(0.5f, 0.65f);
        const Vec2 strides[] = {{0, -60}, {-60, -30}, {60, -30}, {0, 60}};
        for (int stroke = 0; stroke < WalkingStrokes; ++stroke)
            driver.Drag(from, from + strides[stroke % std::size(strides)]);
        if (HasText("다음 공간")) {
            driver.TapText("다음 공간");
            driver.Seconds(WalkingSeconds);
        }
        logic.Take(driver.TakeStats().Percentile(&Frame::logicMs, 99));
        driver.Seconds(SettlingSeconds);
        driver.TakeStats();
        return logic;
    }

    ViewCost LookRound() {
        return DragBackAndForth(driver, Vec2(ScreenSize) * Vec2(0.3f, 0.6f), Vec2(ScreenSize) * Vec2(0.7f, 0.6f),
                                DragsEachWay, LookingSeconds);
    }

    /// The same frames drawn with the mirror and without it; gives none where the tour does not mirror.
    std::optional<double> ReflectionShare() {
        const Ref<PlanarReflection> mirror = Service<Scenes>().FindComponent<PlanarReflection>(Inactive::Include);
        if (!mirror || !mirror->Enabled())
            return std::nullopt;
        const double with = DrawingMs(), without = (Manager().Covering().CoverTour({.reflection = true}), DrawingMs());
        Manager().Covering().UncoverTour({.reflection = true});
        return (with - without) / without;
    }

    ViewersCost OpenTheViewers() { return MeasureViewers(driver); }

private:
    static constexpr const char* Lesson = "화면을 누르면 시작해요";

    bool HasText(std::string_view text) const {
        return std::ranges::any_of(driver.VisibleTexts(),
                                   [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }

    static ModelhouseManager& Manager() { return Service<Scenes>().FindComponent<ModelhouseMainUI>()->Manager(); }

    double DrawingMs() {
        driver.TakeStats();
        driver.Frames(ReflectionFrames);
        const FrameStats stats = driver.TakeStats();
        return stats.Percentile(&Frame::frameMs, 50) - stats.Percentile(&Frame::logicMs, 50);
    }

    host::OffscreenDisplay display{ScreenSize};
    const Clock::time_point began = Clock::now();
    const double processorBegan = host::ProcessMilliseconds();
    bool setUp = false;
    host::Driver driver;
};

}  // namespace

TourCost MeasureTour(const host::LaunchPlan& plan) {
    Tour tour(plan);
    TourCost cost;
    tour.ComeToTheChoice(cost);
    cost.tourStart = tour.EnterTheTour();
    cost.walkingLogic = tour.Walk();
    cost.tour = tour.LookRound();
    const std::optional<double> share = tour.ReflectionShare();
    cost.reflecting = share.has_value();
    cost.reflectionShare = share.value_or(0);
    cost.viewers = tour.OpenTheViewers();
    cost.peakMegabytes = PeakMegabytes();
    return cost;
}

}  // namespace plinth::bench
