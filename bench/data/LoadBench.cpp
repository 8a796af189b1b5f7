#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/assets/Json.h"
#include "engine/async/Mailbox.h"
#include "engine/system/Files.h"
#include "sample/service/SampleService.h"
#include "tests/data/ComplexSession.h"

#include <benchmark/benchmark.h>

namespace plinth {
namespace {

/// Idles in the engine between frames, as a host does.
bool FetchAndValidate(Engine& engine, ComplexSession& session) {
    Task<bool> fetch = session.fetcher.FetchData({});
    while (!fetch.IsDone()) {
        if (engine.Mail().Wait(std::chrono::duration<double>(1.0 / engine.targetFrameRate)))
            engine.Mail().Deliver();
        else
            engine.RunFrame(false);
    }
    return fetch.Result() && session.fetcher.ValidateData();
}

/// Fetching, decoding and validating a complex over loopback, with its 2048-pixel mask.
void LoadComplex(benchmark::State& state) {
    const sample::SampleService service;
    const TemporaryDirectory stateDirectory;
    Engine engine({.settings = Settings::Parse(service.Settings().dump()), .stateDirectory = stateDirectory.Path()});
    ComplexSession session(std::to_string(state.range(0)));

    // The service makes a complex when it is first asked for it.
    if (!FetchAndValidate(engine, session))
        return state.SkipWithError("The complex does not load");
    for (auto _ : state)
        FetchAndValidate(engine, session);

    double units = 0;
    for (const auto& [id, data] : session.Complex().DongHoDataSet)
        units += double(data.building.hos.size());
    state.counters["units"] = units;
    state.counters["perUnit"] = {units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(LoadComplex)->Arg(1001)->Arg(1009)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plinth
