/*
 * Times whole rendered frames without a window, on three scenes: the model town, thousands of
 * separate boxes and a hall with a mirroring floor. `Stage` owns the context and the engine, and
 * its `Measure` warms up, then alternates a small change to the scene with a finished frame.
 * `BareBoxes` goes round the renderer and draws the boxes merged, which gives `Boxes` a floor to
 * be compared with. For that the two must keep sharing the box layout, the view and the sun's
 * angles.
 */
#include "bench/engine/BareDraw.h"
#include "bench/engine/ModelTown.h"
#include "engine/EngineOptions.h"
#include "engine/assets/AssetSource.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/PlanarReflection.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Volume.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/system/Screen.h"

#include <benchmark/benchmark.h>

namespace plinth {
namespace {

struct Stage {
    // `FinishDrawing` belongs to the frame, so that its cost falls inside the timing.
    void Frame() {
        engine.RunFrame();
        FinishDrawing();
    }

    template <class Step>
    void Measure(benchmark::State& state, Step step) {
        // Two frames go unmeasured, so that work done only at the start doesn't weigh on the
        // result.
        Frame();
        Frame();
        for (auto _ : state) {
            step();
            Frame();
        }
        // Read once after the loop, so the counters describe the last frame and not a sum.
        state.counters["draws"] = double(system.Stats().drawCalls);
        state.counters["triangles"] = double(system.Stats().triangles);
    }

    // The order of these members matters. The context must exist before the engine is built and
    // must outlive it, and the render system can be looked up only once there is an engine.
    HeadlessContext context;
    Engine engine{{.clock = std::make_shared<FixedStepClock>()}};
    RenderSystem& system = Service<RenderSystem>();
};

enum class Load { Usual, MovingSun, AllEffects };

void Town(benchmark::State& state, AntiAliasing antiAliasing, Load load) {
    Stage stage;
    ModelTown town;
    // The pipeline is replaced first, as the settings below would otherwise go to the one being
    // dropped.
    stage.system.pipeline = BuiltInAssets().Load<PipelineSettings>("render/pipelines/complex.json");
    stage.system.pipeline->antiAliasing = antiAliasing;
    // Set both ways and not just switched on, so the result doesn't hang on what the pipeline file
    // says.
    for (const char* name : {"SSAODepthFeature", "ScreenSpaceAmbientOcclusion"})
        stage.system.pipeline->renderers[0]->Find(name)->active = load == Load::AllEffects;
    if (load == Load::AllEffects)
        town.sky->Object().AddComponent<Volume>().profile =
            BuiltInAssets().Load<VolumeProfile>("render/profiles/complex.json");

    float yaw = 0;
    stage.Measure(state, [&] {
        // The warm-up frames still see the town from the constructor's yaw of 30. The measured
        // ones start at 1 and turn by one degree each.
        town.Orbit(yaw += 1);
        if (load == Load::MovingSun)
            town.sky->clock.SetTime(10, PingPong(yaw, 240));
    });
}

constexpr int BoxCount = 5000;
constexpr Vec3 BoxSize{1, 3, 1}, BoxesEye{0, 190, -90}, BoxesFocus{0, 0, -10};

// 50 columns by 100 rows, 2 apart and centred on the origin: box 0 is at (-50, 0, -100) and box
// 4999 at (48, 0, 98).
Vec3 PlaceOfBox(int index) {
    constexpr int Columns = 50;
    return {float(index % Columns) * 2 - Columns, 0, float(index / Columns) * 2 - BoxCount / Columns};
}

Quat SunAt(float yaw) {
    return Euler(45, 30 + yaw, 0);
}

/// Separate objects in 50 materials. They should take at most 1.25 times as long as `BareBoxes`.
void Boxes(benchmark::State& state, float sunStep) {
    constexpr int MaterialCount = 50;
    Stage stage;
    stage.system.pipeline->antiAliasing = AntiAliasing::None;
    stage.system.pipeline->shadows.split = 0;

    std::vector<MaterialPtr> materials;
    for (int i = 0; i < MaterialCount; ++i)
        materials.emplace_back(std::make_shared<Material>())
            ->SetColor(Color::FromHsv(float(i) / MaterialCount, 0.4f, 1));

    const auto box = std::make_shared<Mesh>(BoxMesh(BoxSize));
    for (int i = 0; i < BoxCount; ++i) {
        SceneObject& object = SceneObject::Create("Box");
        // 7 and 50 have no common factor, so the materials go round evenly, 100 boxes each, and
        // neighbours in a row differ: 0, 7, 14 and so on, with box 8 back at 6.
        object.AddComponent<MeshRenderer>(box, materials[i * 7 % MaterialCount]);
        object.SetPosition(PlaceOfBox(i));
    }

    SceneObject& camera = SceneObject::Create("Camera").AddComponent<Camera>().Object();
    camera.SetPosition(BoxesEye);
    camera.LookAt(BoxesFocus);
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.Object().SetRotation(SunAt(0));

    float yaw = 0;
    // With a step of 0 the rotation is still set in each frame, to the value it already has.
    stage.Measure(state, [&] { sun.Object().SetRotation(SunAt(yaw += sunStep)); });
}

Mesh MergedBoxes() {
    const Mesh box = BoxMesh(BoxSize);
    std::vector<Vec3> positions;
    Indices triangles;
    for (int i = 0; i < BoxCount; ++i) {
        // Triangles go before positions, because the size of `positions` is then still the index
        // of this box's first vertex. If a box has 24 vertices, box 2 adds 48 to its indices.
        for (const std::uint32_t index : box.Triangles())
            triangles.push_back(index + std::uint32_t(positions.size()));
        for (const Vec3& position : box.Positions())
            positions.push_back(position + PlaceOfBox(i));
    }

    Mesh merged(positions, triangles);
    merged.RecalculateNormals();
    return merged;
}

/// The same triangles in one bare draw per pass. Like the renderer, it keeps its shadows while the sun stands still.
void BareBoxes(benchmark::State& state, float sunStep) {
    // Its `Frame` is never called: the stage is here for the context that the bare draws need.
    const Stage stage;
    const View view{BoxesEye, LookRotation(BoxesFocus - BoxesEye), {}, ScreenMetrics().size};
    BareDraw bare(MergedBoxes(), view, ShadowSettings().resolution);
    bare.CastShadows(SunAt(0));
    // A first picture outside the loop, as the warm-up of this version.
    bare.DrawPicture();
    FinishDrawing();

    float yaw = 0;
    for (auto _ : state) {
        // With a still sun the shadows cast before the loop serve all the pictures.
        if (sunStep != 0)
            bare.CastShadows(SunAt(yaw += sunStep));
        bare.DrawPicture();
        FinishDrawing();
    }
}

/// A furnished hall on a reflective floor, looked across at eye height. Mirrored, it should take at most 1.6 times as
/// long as plain: the mirror image costs at most 0.6 of the picture.
void Hall(benchmark::State& state, bool mirrored) {
    constexpr int FurnitureCount = 300, MaterialCount = 20;
    Stage stage;
    stage.system.pipeline->antiAliasing = AntiAliasing::Fxaa;

    const auto box = std::make_shared<Mesh>(BoxMesh(Vec3(1)));
    const auto floor = std::make_shared<Material>();
    floor->SetColor(Color(0.86f, 0.83f, 0.78f));
    floor->SetKeyword("_PLANARREFLECTION", true);
    SceneObject& ground = SceneObject::Create("Floor");
    ground.AddComponent<MeshRenderer>(box, floor);
    ground.SetLocalScale({40, 0.1f, 30});
    // Lowered by half its thickness, so that the top of the floor is at 0.
    ground.SetPosition({0, -0.05f, 0});

    std::vector<MaterialPtr> materials;
    for (int i = 0; i < MaterialCount; ++i)
        materials.emplace_back(std::make_shared<Material>())
            ->SetColor(Color::FromHsv(float(i) / MaterialCount, 0.3f, 0.9f));
    for (int i = 0; i < FurnitureCount; ++i) {
        SceneObject& object = SceneObject::Create("Furniture");
        object.AddComponent<MeshRenderer>(box, materials[i * 7 % MaterialCount]);
        // Five heights from 0.4 to 2. Raising each piece by half its height stands it on the
        // floor.
        const float height = 0.4f + float(i % 5) * 0.4f;
        object.SetLocalScale({0.8f, height, 0.8f});
        // 20 columns by 15 rows, from (-19, -14) to (19, 14), which stays on the floor of 40 by
        // 30.
        object.SetPosition({float(i % 20) * 2 - 19, height / 2, float(i / 20) * 2 - 14});
    }

    SceneObject& camera = SceneObject::Create("Camera").AddComponent<Camera>().Object();
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.Object().SetRotation(SunAt(0));
    // Both cases have the component and the floor's keyword. They differ only in whether the
    // reflection is enabled.
    SceneObject::Create("Mirror").AddComponent<PlanarReflection>().SetEnabled(mirrored);

    float yaw = 0;
    stage.Measure(state, [&] {
        camera.SetPosition(Euler(0, yaw += 1, 0) * Vec3(0, 0, -18) + Vec3(0, 1.6f, 0));
        camera.LookAt({0, 0.8f, 0});
    });
}

// The count of iterations is fixed because the steps turn with each frame: every variant of a
// scene then passes through the same 30 views. Wall time decides, and processor time is summed
// over all threads of the process.
#define FRAME_BENCHMARK(...)                                                                                           \
    BENCHMARK_CAPTURE(__VA_ARGS__)                                                                                     \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime()                                                                                                \
        ->MeasureProcessCPUTime()                                                                                      \
        ->Iterations(30)

FRAME_BENCHMARK(Town, Aliased, AntiAliasing::None, Load::Usual);
FRAME_BENCHMARK(Town, Fxaa, AntiAliasing::Fxaa, Load::Usual);
FRAME_BENCHMARK(Town, Msaa, AntiAliasing::Msaa, Load::Usual);
FRAME_BENCHMARK(Town, FxaaMovingSun, AntiAliasing::Fxaa, Load::MovingSun);
FRAME_BENCHMARK(Town, FxaaAllEffects, AntiAliasing::Fxaa, Load::AllEffects);
FRAME_BENCHMARK(Boxes, StillSun, 0);
FRAME_BENCHMARK(BareBoxes, StillSun, 0);
FRAME_BENCHMARK(Boxes, MovingSun, 1);
FRAME_BENCHMARK(BareBoxes, MovingSun, 1);
FRAME_BENCHMARK(Hall, Plain, false);
FRAME_BENCHMARK(Hall, Mirrored, true);

}  // namespace
}  // namespace plinth
