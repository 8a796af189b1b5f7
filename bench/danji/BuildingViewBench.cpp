#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/labels/DongLabels.h"
#include "danji/buildings/labels/DongTitle.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "sample/service/SampleService.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace plinth::danji {
namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

DanjiDongRenderer& LargestBuilding() {
    return *std::ranges::max(Service<Scenes>().FindComponents<DanjiDongRenderer>(), {},
                             [](const auto& dong) { return dong->BuildingData().hos.size(); });
}

/// The frames from a tap on the title of the largest building until its panels have their prices, without drawing.
void EnterBuilding(benchmark::State& state) {
    const sample::SampleService service;
    const TemporaryDirectory folder;
    host::OffscreenDisplay display({540, 960});
    host::LaunchPlan plan{.settingsFile = folder.Path() / "settings.json", .stateDir = folder.Path() / "state"};
    plan.options["danji_id"] = std::to_string(state.range(0));
    WriteFileAtomically(plan.settingsFile, service.Settings().dump());

    host::Driver driver(display, plan);
    driver.drawsEveryFrame = false;
    driver.WaitState("DanjiView");
    driver.Seconds(2);

    DanjiDongRenderer& building = LargestBuilding();
    building.Labels().Title().Object().GetComponentInChildren<Button>(Inactive::Include)->clicked.Raise();

    double worst = 0;
    for (auto _ : state) {
        const double began = ThreadMilliseconds();
        driver.Frames(1);
        worst = std::max(worst, ThreadMilliseconds() - began);
    }
    state.counters["units"] = double(building.Hos().size());
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(EnterBuilding)->Arg(1001)->Arg(1009)->Iterations(150)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth::danji
