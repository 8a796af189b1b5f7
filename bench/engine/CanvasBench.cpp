/*
 * Times the canvas from a change to finished vertex buffers and, in the two benches without the
 * fixture, the filling of a glyph atlas and a drawn gallery. Each Labels bench starts from a
 * canvas that SetUp has built and run for one frame, so the first build does not count in what
 * Measure times.
 */
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/assets/AssetSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWork.h"
#include "engine/canvas/draw/CanvasBatch.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/HeadlessContext.h"

#include <benchmark/benchmark.h>

namespace plinth {
namespace {

/// 1,000 labels on one canvas. A frame is timed up to the finished vertex buffer.
class Labels : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        engine.emplace(EngineOptions{});
        canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
        group = canvas->Object().AddComponent<CanvasGroup>();
        Build();
        Frame();
    }

    void TearDown(const benchmark::State&) override { engine.reset(); }

protected:
    void Build() {
        holder = RectTransform::Create("labels", canvas->Object());
        for (int i = 0; i < 1000; ++i) {
            RectTransform& rect = RectTransform::Create("label", holder->Object());
            // Ten columns 50 apart and rows 9 apart: label 123 sits at (150, 108) and reads 224호
            // 3억 7,000.
            rect.SetAnchoredPosition(Vec2(i % 10 * 50, i / 10 * 9));
            rect.Object().AddComponent<Text>().SetText(fmt::format("{}호 {}억 {},000", 101 + i, i % 30, i % 9 + 1));
        }
    }

    void Frame() {
        engine->RunFrame(false);
        Service<CanvasSystem>().PrepareBatches();
    }

    /// Times frames that each follow a call of `change`, and reports the work that one takes.
    void Measure(benchmark::State& state, const std::function<void(bool odd)>& change) {
        // Copied, because the service's totals keep growing; the reference taken after the loop
        // reads them as they then stand.
        const CanvasWork before = Service<CanvasWork>();
        for (bool odd = false; [[maybe_unused]] auto _ : state) {
            // The first call gets true and then they alternate, so a change that depends on the
            // flag sets a value unlike the last.
            change(odd = !odd);
            Frame();
        }

        const CanvasWork& after = Service<CanvasWork>();
        const auto perFrame = [&](std::uint64_t total) { return double(total) / double(state.iterations()); };
        state.counters["layouts"] = perFrame(after.layouts - before.layouts);
        state.counters["shapings"] = perFrame(after.shapings - before.shapings);
        state.counters["meshes"] = perFrame(after.meshes - before.meshes);
        state.counters["draw_calls"] = double(canvas->Batch().DrawCalls());
    }

    std::optional<Engine> engine;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<RectTransform> holder;
};

BENCHMARK_F(Labels, BuildAll)(benchmark::State& state) {
    Measure(state, [&](bool) {
        state.PauseTiming();
        // Clearing the old labels, and the frame that follows, stay outside the timing; Build then
        // sets holder anew.
        DestroyImmediate(holder->Object());
        Frame();
        state.ResumeTiming();
        Build();
    });
}

BENCHMARK_F(Labels, Still)(benchmark::State& state) {
    Measure(state, [](bool) {});
}

BENCHMARK_F(Labels, Fade)(benchmark::State& state) {
    Measure(state, [&](bool odd) { group->alpha = odd ? 0.5f : 1; });
}

BENCHMARK_F(Labels, Move)(benchmark::State& state) {
    // The flag becomes 1 or 0, so the holder shifts by one unit and back while the labels keep
    // their own positions.
    Measure(state, [&](bool odd) { holder->SetAnchoredX(odd); });
}

// The worst case: the first label changes its length.
BENCHMARK_F(Labels, ChangeOne)(benchmark::State& state) {
    Text& first = holder->Object().Child(0).Require<Text>();
    Measure(state, [&](bool odd) { first.SetText(odd ? "정보없음" : "12억 5,000"); });
}

void HundredNewSyllables(benchmark::State& state) {
    const Engine engine(EngineOptions{});
    std::u32string syllables;
    // A step of 107 spreads the hundred over the Hangul block: the last is 99 * 107 = 10593 past
    // the first, within its 11172 syllables.
    for (char32_t syllable = U'가'; syllables.size() < 100; syllable += 107)
        syllables += syllable;
    const std::vector<FontGlyph> glyphs = Service<Fonts>()[Typeface::Regular].Shape(syllables);

    for ([[maybe_unused]] auto _ : state) {
        // A new atlas each time, so that no glyph is found from the iteration before.
        GlyphAtlas atlas;
        for (const FontGlyph& glyph : glyphs)
            benchmark::DoNotOptimize(atlas.Find(Typeface::Regular, glyph.id));
    }
}
BENCHMARK(HundredNewSyllables)->Unit(benchmark::kMillisecond);

void DrawGallery(benchmark::State& state) {
    // Declared before the engine, so that the GL context exists first and goes last.
    const HeadlessContext context;
    Engine engine(EngineOptions{});
    Instantiate(BuiltInAssets().Template("widgets/Gallery.json"));
    for ([[maybe_unused]] auto _ : state) {
        engine.RunFrame();
        benchmark::DoNotOptimize(Service<RenderSystem>().Capture());
    }
    state.counters["draw_calls"] = double(Service<RenderSystem>().Stats().drawCalls);
}
// Real time, since a GL driver may work on threads whose time the main thread's processor clock
// leaves out.
BENCHMARK(DrawGallery)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plinth
