/*
 * Measures frames for the overlays and writes their text. The base class gathers time in `Update`
 * and asks the derived `Report` for a text once half a second has built up, then starts over. The
 * web view timer stands apart and only shows a duration that it is sent.
 */
#include "ui/dev/DevOverlays.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Time.h"
#include "ui/dev/DevManager.h"
#include "ui/helpers/UiState.h"

namespace plinth::inline ui {
namespace {

constexpr float ReportSeconds = 0.5f;

}  // namespace

void DevOverlay::Update() {
    // Unscaled time keeps the figures true when the game's time is slowed or paused.
    seconds += Time::UnscaledDelta();
    longest = std::max(longest, Time::UnscaledDelta());
    ++frames;
    if (seconds < ReportSeconds)
        return;

    // `frames` is at least 1 here, so the division is sound. Thirty frames in 0.5 seconds give a
    // mean of 0.0167, which `FpsCounter` shows as "60 fps".
    Object().Require<Text>("text").SetText(Report(seconds / float(frames), longest));
    seconds = longest = 0;
    frames = 0;
}

std::string FpsCounter::Report(float meanFrame, float) const {
    return fmt::format("{:.0f} fps", 1 / meanFrame);
}

void StatsOverlay::Construct(const DevManager& manager) {
    devManager = manager;
}

std::string StatsOverlay::Report(float meanFrame, float longestFrame) const {
    int objects = 0;
    // Walks all loaded scenes at each report and skips inactive objects.
    for (const Ref<Scene>& scene : Service<Scenes>().Loaded())
        scene->Container().ForEachDescendant([&](SceneObject&) { ++objects; }, Inactive::Skip);

    const auto& drawn = Service<RenderSystem>().Stats();
    return fmt::format("frame {:.1f} ms, longest {:.1f} ms\ndraw calls {}\ntriangles {}\nactive objects {}\n"
                       "idle frame interval {}",
                       meanFrame * 1000, longestFrame * 1000, drawn.drawCalls, drawn.triangles, objects,
                       devManager->IdleRenderFrameInterval);
}

void WebViewLoadingTimer::OnEnable() {
    UiHelper::State().OnCompleteWebViewLoading.Add(
        this, [this](const std::string& duration) { Object().Require<Text>("text").SetText(duration); });
}

void WebViewLoadingTimer::OnDisable() {
    // Pairs with `OnEnable`; otherwise each new enabling would add another handler.
    UiHelper::State().OnCompleteWebViewLoading.RemoveAll(this);
}

}  // namespace plinth::inline ui
