/*
 * Times physics queries against a scene of hills and towers that the fixture builds before the
 * timed loop. Single rays, lines between random points, a query after a collider has moved and a
 * batch of a million rays all run on that same scene. `Anywhere` supplies their random points.
 */
#include "content/kit/Shapes.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <random>

namespace plinth {
namespace {

constexpr float Side = 1000;
constexpr int GroundLayer = 8, UnitLayer = 15;

/// A very large complex: 80,000 triangles of hills, and 12,000 units in 100 towers.
class Rays : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        engine.emplace(EngineOptions{});

        const auto hills = [](Vec2 uv) { return FromXZ(uv * Side, 10 * std::sin(uv.x * 20) * std::cos(uv.y * 15)); };
        // 200 by 200 cells of two triangles each give the 80,000.
        Add(std::make_shared<Mesh>(content::Surface({200, 200}, hills).AsMesh()), {}, GroundLayer);

        const auto unit = std::make_shared<Mesh>(content::BevelledBox({10, 3, 12}, 0.2).AsMesh());
        // Whole-number division sets out ten towers to a row, each with four units on each of 30
        // floors. `last` ends as unit 119 of tower 99, at (930, 87, 900).
        for (int tower = 0; tower < 100; ++tower)
            for (int i = 0; i < 120; ++i)
                last = Add(unit, Vec3(tower % 10 * 100 + i % 4 * 10, i / 4 * 3, tower / 10 * 100), UnitLayer);
        // One query before timing starts, so that anything built on first use is not measured.
        Physics::RaycastAll({{0, 200, 0}, axis::Down});
    }

    void TearDown(const benchmark::State&) override { engine.reset(); }

protected:
    static SceneObject& Add(const MeshPtr& mesh, Vec3 position, int layer) {
        SceneObject& object = SceneObject::Create("collider");
        object.SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<MeshCollider>(mesh).Object();
    }

    Vec3 Anywhere(float height) {
        std::uniform_real_distribution<float> across(0, Side);
        // Braces evaluate from left to right, so x is drawn before z.
        return {across(random), height, across(random)};
    }

    std::optional<Engine> engine;
    Ref<SceneObject> last;
    // Keeps its default seed, so the sequence of points is repeatable.
    std::minstd_rand random;
};

BENCHMARK_F(Rays, ToTheGround)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Physics::Raycast({Anywhere(999999), axis::Down}, Infinity, LayerMask::Of(GroundLayer)));
}

BENCHMARK_F(Rays, LineOfSight)(benchmark::State& state) {
    // From above the highest units, at 87, down to a little over the ground, so lines may cross
    // towers on their way.
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Linecast(Anywhere(150), Anywhere(5)));
}

BENCHMARK_F(Rays, AfterAMove)(benchmark::State& state) {
    for (auto _ : state) {
        // Move and query are timed together, so the cost of bringing the collider up to date
        // counts too.
        last->SetPosition(Anywhere(0));
        benchmark::DoNotOptimize(Physics::Raycast({Anywhere(999999), axis::Down}));
    }
}

BENCHMARK_DEFINE_F(Rays, AMillionToTheGround)(benchmark::State& state) {
    // Filled once outside the loop: each pass casts the same million rays, and drawing random
    // numbers costs it nothing.
    std::vector<RaycastCommand> commands(1'000'000);
    for (RaycastCommand& command : commands)
        command = {{Anywhere(999999), axis::Down}, Infinity, LayerMask::Of(GroundLayer)};

    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::RaycastBatch(commands));
}
// Judged by wall time, which also covers work done on other threads.
BENCHMARK_REGISTER_F(Rays, AMillionToTheGround)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plinth
