#include "bench/engine/ModelTown.h"
#include "engine/EngineOptions.h"
#include "engine/assets/AssetSource.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Volume.h"
#include "engine/render/gl/HeadlessContext.h"

#include <benchmark/benchmark.h>

namespace plinth {
namespace {

struct Stage {
    /// Reading the picture back makes the time include all of the GPU's work.
    void Frame() {
        engine.RunFrame();
        benchmark::DoNotOptimize(system.Capture());
    }

    template <class Step>
    void Measure(benchmark::State& state, Step step) {
        Frame();
        Frame();
        for (auto _ : state) {
            step();
            Frame();
        }
        state.counters["draws"] = double(system.Stats().drawCalls);
        state.counters["triangles"] = double(system.Stats().triangles);
    }

    HeadlessContext context;
    Engine engine{{.clock = std::make_shared<FixedStepClock>()}};
    RenderSystem& system = Service<RenderSystem>();
};

enum class Load { Usual, MovingSun, AllEffects };

void Town(benchmark::State& state, AntiAliasing antiAliasing, Load load) {
    Stage stage;
    ModelTown town;
    stage.system.pipeline = BuiltInAssets().Load<PipelineSettings>("render/pipelines/complex.json");
    stage.system.pipeline->antiAliasing = antiAliasing;
    for (const char* name : {"SSAODepthFeature", "ScreenSpaceAmbientOcclusion"})
        stage.system.pipeline->renderers[0]->Find(name)->active = load == Load::AllEffects;
    if (load == Load::AllEffects)
        town.sky->Object().AddComponent<Volume>().profile =
            BuiltInAssets().Load<VolumeProfile>("render/profiles/complex.json");

    float yaw = 0;
    stage.Measure(state, [&] {
        town.Orbit(yaw += 1);
        if (load == Load::MovingSun)
            town.sky->clock.SetTime(10, PingPong(yaw, 240));
    });
}

/// 5,000 boxes, as separate objects in 50 materials or as the one draw per pass that no renderer can beat.
void Boxes(benchmark::State& state, bool merged, bool movingSun) {
    constexpr int Count = 5000, Columns = 50, MaterialCount = 50;
    Stage stage;
    stage.system.pipeline->antiAliasing = AntiAliasing::None;

    std::vector<MaterialPtr> materials;
    for (int i = 0; i < MaterialCount; ++i)
        materials.emplace_back(std::make_shared<Material>())
            ->SetColor(Color::FromHsv(float(i) / MaterialCount, 0.4f, 1));

    const auto box = std::make_shared<Mesh>(BoxMesh({1, 3, 1}));
    std::vector<Vec3> positions;
    Indices triangles;
    for (int i = 0; i < Count; ++i) {
        const Vec3 place(float(i % Columns) * 2 - Columns, 0, float(i / Columns) * 2 - Count / Columns);
        if (merged) {
            for (const std::uint32_t index : box->Triangles())
                triangles.push_back(index + std::uint32_t(positions.size()));
            for (const Vec3& position : box->Positions())
                positions.push_back(position + place);
        } else {
            SceneObject::Create("Box")
                .AddComponent<MeshRenderer>(box, materials[i * 7 % MaterialCount])
                .Object()
                .SetPosition(place);
        }
    }
    if (merged)
        SceneObject::Create("Boxes").AddComponent<MeshRenderer>(std::make_shared<Mesh>(positions, triangles),
                                                                materials[0]);

    SceneObject& camera = SceneObject::Create("Camera").AddComponent<Camera>().Object();
    camera.SetPosition({0, 190, -90});
    camera.LookAt({0, 0, -10});
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.Object().SetEulerAngles({45, 30, 0});

    stage.Measure(state, [&] { sun.Object().RotateAround({}, axis::Up, movingSun ? 1 : 0); });
}

#define FRAME_BENCHMARK(...)                                                                                           \
    BENCHMARK_CAPTURE(__VA_ARGS__)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(30)

FRAME_BENCHMARK(Town, Aliased, AntiAliasing::None, Load::Usual);
FRAME_BENCHMARK(Town, Fxaa, AntiAliasing::Fxaa, Load::Usual);
FRAME_BENCHMARK(Town, Msaa, AntiAliasing::Msaa, Load::Usual);
FRAME_BENCHMARK(Town, FxaaMovingSun, AntiAliasing::Fxaa, Load::MovingSun);
FRAME_BENCHMARK(Town, FxaaAllEffects, AntiAliasing::Fxaa, Load::AllEffects);
FRAME_BENCHMARK(Boxes, Separate, false, false);
FRAME_BENCHMARK(Boxes, Merged, true, false);
FRAME_BENCHMARK(Boxes, SeparateMovingSun, false, true);
FRAME_BENCHMARK(Boxes, MergedMovingSun, true, true);

}  // namespace
}  // namespace plinth
