/*
 * Times two costs of the user interface: a frame with many animators, idle or playing, and panels
 * that subscribe to an event of the state hub and leave again.
 */
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneObject.h"
#include "ui/helpers/UiState.h"

#include <benchmark/benchmark.h>

namespace plinth {
namespace {

struct FadingLabel : AssetSource {
    // Ignores the path, so any name yields this one template with an empty state and a looping
    // fade.
    std::optional<std::string> TryRead(const std::string&) const override {
        return R"({"Animator": {"states": {"idle": {}, "fade": {"loop": true, ".alpha": [0, 1]}}}})";
    }
};

/// A frame with 2,000 animators, of which so many are playing.
void AnimatorFrame(benchmark::State& state) {
    Engine engine(EngineOptions{});
    for (int i = 0; i < 2000; ++i) {
        auto& animator = Instantiate(Service<FadingLabel>().Template("label.json")).Require<Animator>();
        // The first so many play: none with 0, which leaves the cost of idle animators alone, and
        // all of them with 2000.
        if (i < state.range(0))
            animator.Play("fade");
    }
    for (auto _ : state)
        engine.RunFrame(false);
}
BENCHMARK(AnimatorFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

struct PricePanel : Tracked {
    void OnShowInformation() { benchmark::DoNotOptimize(this); }
};

/// So many panels subscribe, hear one event and leave.
void PanelsComeAndGo(benchmark::State& state) {
    // Sized once, so the pointers given to the hub stay good. Each pass removes every panel it
    // added, which leaves the hub as it was for the next.
    std::vector<PricePanel> panels(state.range(0));
    UiState hub;
    for (auto _ : state) {
        for (PricePanel& panel : panels)
            hub.OnShowHoInformation.Add(&panel, &PricePanel::OnShowInformation);
        hub.ShowHoInformation();
        for (PricePanel& panel : panels)
            hub.OnShowHoInformation.Remove(&panel, &PricePanel::OnShowInformation);
    }
}
BENCHMARK(PanelsComeAndGo)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plinth
