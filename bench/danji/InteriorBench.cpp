/*
 * Times the generation of unit interiors in a running sample complex, and reports the slowest
 * build apart from the slowest takeover. The units are gathered before the timed loop, so loading
 * them adds nothing to the figures.
 */
#include "bench/danji/RunningComplex.h"
#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace plinth::danji {
namespace {

/// Gives every unit its interior: the first of each room type builds it, and the others take it over.
void GenerateInteriors(benchmark::State& state) {
    const RunningComplex complex(state.range(0));
    std::vector<Ref<DanjiHoRenderer>> units;
    for (const Ref<DanjiDongRenderer>& building : Service<Scenes>().FindComponents<DanjiDongRenderer>()) {
        building->LoadHos();
        std::ranges::copy_if(building->Hos(), std::back_inserter(units),
                             [](const auto& unit) { return !unit->IsEmpty(); });
    }

    double worstBuild = 0, worstMove = 0;
    for (auto _ : state) {
        for (const Ref<DanjiHoRenderer>& unit : units) {
            UnitModels& models = unit->Services().manager.Models();
            // Asked before the call, which may itself add the room type. For units of types A, A
            // and B the times count as build, move and build.
            double& worst = models.GeneratedModel.contains(unit->Data().meta.룸타입id) ? worstMove : worstBuild;
            const double began = ThreadMilliseconds();
            models.GenerateHoModels(*unit);
            worst = std::max(worst, ThreadMilliseconds() - began);
        }
    }
    state.counters["worst_build_ms"] = worstBuild;
    state.counters["worst_move_ms"] = worstMove;
}
// A second iteration would find every room type generated and time moves alone.
BENCHMARK(GenerateInteriors)->Arg(1001)->Arg(1002)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth::danji
