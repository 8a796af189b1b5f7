/*
 * Times engine frames while sixteen looping sources play and two more sounds are started in each
 * frame. The fixture builds the engine, the clips and the playing sources before the timed loop,
 * which then only starts one-shots and runs frames.
 */
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace plinth {
namespace {

constexpr int Sources = 16, StepsEachFrame = 2;

/// The model house at its busiest: music, and footsteps and clicks from many sources over it.
class Mixing : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        engine.emplace(EngineOptions{.clock = std::make_shared<FixedStepClock>()});
        const auto clip = [](double seconds) {
            // The cast cuts the length to whole sample frames before the channels are multiplied
            // in, so the buffer can't end part of the way through a frame.
            std::vector<float> samples(std::size_t(seconds * AudioFormat::Rate) * AudioFormat::Channels);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = 0.1f * std::sin(float(i) * 0.01f);
            return std::make_shared<AudioClip>(std::move(samples));
        };
        step = clip(0.4);
        for (int i = 0; i < Sources; ++i) {
            AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
            source.clip = clip(24);
            source.loop = true;
            source.Play();
            sources.emplace_back(source);
        }
    }

    void TearDown(const benchmark::State&) override {
        // The references are dropped before the engine that holds their objects.
        sources.clear();
        engine.reset();
    }

protected:
    std::optional<Engine> engine;
    std::vector<Ref<AudioSource>> sources;
    AudioClipPtr step;
};

BENCHMARK_F(Mixing, AFrameOfSixteenLoopsAndOneShots)(benchmark::State& state) {
    // Runs on from frame to frame: the first frame uses sources 0 and 1, and the ninth comes round
    // to them again.
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsEachFrame; ++i)
            sources[next++ % sources.size()]->PlayOneShot(step, 0.5f);
        engine->RunFrame(false);
    }
}

}  // namespace
}  // namespace plinth
