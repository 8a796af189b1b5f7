#include "content/characters/Characters.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <benchmark/benchmark.h>

namespace plinth {
namespace {

/// The generated characters, as files in memory.
class CharacterFiles : public AssetSource {
public:
    CharacterFiles() { templates = content::WriteCharacters(bundle).templates; }

    std::optional<std::string> TryRead(const std::string& path) const override {
        const auto found = bundle.Files().find(path);
        return found == bundle.Files().end() ? std::nullopt : std::optional(found->second);
    }

    content::BundleWriter bundle;
    std::vector<std::string> templates;
};

/// Characters walking and turning their blend over: a frame samples and mixes their clips, and then bends each
/// skin's joints and bounds, as culling asks for them.
void WalkingCharacters(benchmark::State& state) {
    std::optional<Engine> engine(std::in_place, EngineOptions{});
    CharacterFiles& files = Service<CharacterFiles>();
    std::vector<Ref<SkinnedMeshRenderer>> renderers;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& character = Instantiate(files.Template(files.templates[std::size_t(i) % files.templates.size()]));
        character.SetPosition({float(i % 8), 0, float(i / 8)});
        character.Require<Animator>().SetFloat("Speed", 0.6f + 0.05f * float(i % 8));
        renderers.push_back(character.GetComponent<SkinnedMeshRenderer>());
    }
    engine->RunFrame(false);

    float bounds = 0;
    for ([[maybe_unused]] auto _ : state) {
        engine->RunFrame(false);
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers)
            bounds += renderer->WorldBounds().Size().y;
    }
    benchmark::DoNotOptimize(bounds);
    state.counters["characters"] = double(state.range(0));
}

BENCHMARK(WalkingCharacters)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plinth
