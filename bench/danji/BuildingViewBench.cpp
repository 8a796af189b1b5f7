#include "bench/danji/RunningComplex.h"
#include "danji/buildings/labels/DongLabels.h"
#include "danji/buildings/labels/DongTitle.h"
#include "engine/canvas/widgets/Button.h"

#include <benchmark/benchmark.h>

namespace plinth::danji {
namespace {

/// The frames from a tap on the title of the largest building until its panels have their prices, without drawing.
void EnterBuilding(benchmark::State& state) {
    RunningComplex complex(state.range(0));

    DanjiDongRenderer& building = LargestBuilding();
    building.Labels().Title().Object().GetComponentInChildren<Button>(Inactive::Include)->clicked.Raise();

    double worst = 0;
    for (auto _ : state) {
        const double began = ThreadMilliseconds();
        complex.Drive().Frames(1);
        worst = std::max(worst, ThreadMilliseconds() - began);
    }
    state.counters["units"] = double(building.Hos().size());
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(EnterBuilding)->Arg(1001)->Arg(1009)->Iterations(150)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth::danji
