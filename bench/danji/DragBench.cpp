#include "bench/danji/RunningComplex.h"
#include "danji/DanjiManager.h"
#include "danji/buildings/labels/DongLabels.h"
#include "danji/buildings/labels/DongTitle.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/scene/DanjiSelection.h"
#include "engine/canvas/widgets/Button.h"

#include <benchmark/benchmark.h>

namespace plinth::danji {
namespace {

using Frame = host::FrameStats::Frame;

constexpr Vec2 ScreenSize{540, 960};

/// From the overview: 0 stays there, 1 enters the largest building and 2 goes on to a window of it.
void GoTo(host::Driver& driver, std::int64_t view) {
    if (view == 0)
        return;
    DanjiDongRenderer& building = LargestBuilding();
    building.Labels().Title().Object().GetComponentInChildren<Button>(Inactive::Include)->clicked.Raise();
    driver.WaitState("DongView");
    driver.Seconds(2);
    if (view == 1)
        return;

    // A unit with listings takes no tap, so the first from the middle up that does is entered.
    const auto& units = building.Hos();
    DanjiSelection& selection = units.front()->Services().manager.Selection();
    for (std::size_t i = units.size() / 2; i < units.size() && !selection.SelectedHo(); ++i)
        selection.SelectHoRenderer(*units[i]);
    driver.WaitState("WindowView");
    driver.Seconds(2);
}

/// Drags sideways in a view of 1001 as the budgets do, a drag an iteration, without drawing. The worst frames are
/// those that the 99th percentile of the budgets meets.
void Drag(benchmark::State& state) {
    RunningComplex complex(1001);
    host::Driver& driver = complex.Drive();
    GoTo(driver, state.range(0));
    const Vec2 left = ScreenSize * Vec2(0.25f, 0.55f), right = ScreenSize * Vec2(0.75f, 0.55f);

    driver.TakeStats();
    bool rightwards = true;
    for (auto _ : state) {
        rightwards ? driver.Drag(left, right) : driver.Drag(right, left);
        rightwards = !rightwards;
    }
    const host::FrameStats stats = driver.TakeStats();
    state.counters["p99_logic_ms"] = stats.Percentile(&Frame::logicProcessorMs, 99);
    state.counters["worst_logic_ms"] = stats.Percentile(&Frame::logicProcessorMs, 100);
}
BENCHMARK(Drag)->ArgName("view")->DenseRange(0, 2)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth::danji
