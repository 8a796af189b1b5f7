/*
 * Shows the progress that arrives through the shared UI state: the handler only stores the target,
 * and Update moves the bar towards it each frame and writes depth and percentage from the eased
 * value. The bar itself keeps that value between frames. The same Update counts down to the next
 * tip. OnDestroy takes off both listeners that OnCreate added, so that the state does not call a
 * screen that is gone.
 */
#include "modelhouse/screens/ModelhouseLoading.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "framework/util/Text.h"
#include "ui/helpers/UiState.h"

#include <fmt/format.h>

namespace plinth::modelhouse {

namespace {

constexpr const char* Depth = "progress/Handle Slide Area/Handle/Info/AnchorImage/Depth";
/// The gauge reads the progress as metres of depth.
constexpr float FullDepthMetres = 30;
constexpr const char* IntroVideoObject = "[ModelhouseIntro]";
/// Of the remaining distance, per second.
constexpr float EasePerSecond = 0.5f;

}  // namespace

void ModelhouseLoading::Describe(Fields& fields) {
    fields("loadingTexts", loadingTexts);
    fields("VideoRenderTexture", VideoRenderTexture);
}

void ModelhouseLoading::OnCreate() {
    SceneObject& panel = Object().Require("enterance").Require("safe_area/panel");
    ProgressBar = panel.Require<Slider>("progress");
    LoadingText = panel.Require<Text>("explain/loading");
    ProgressDepthText = panel.Require<Text>(Depth);
    ProgressPercentText = panel.Require<Text>(std::string(Depth) + "/Percent");
    Splash = Object().Require("splash");

    // The first tip is the first in the list; the later ones are drawn at random.
    if (!loadingTexts.empty())
        ShowTip(loadingTexts.front());
    ProgressBar->SetValueWithoutNotify(0);
    UiHelper::State().OnStartIntroVideo.Add(this, &ModelhouseLoading::OnStartIntroVideo);
    UiHelper::State().OnChangeLoadingProgress.Add(this, &ModelhouseLoading::OnChangeLoadingProgress);
}

void ModelhouseLoading::OnDestroy() {
    UiHelper::State().OnStartIntroVideo.Remove(this, &ModelhouseLoading::OnStartIntroVideo);
    UiHelper::State().OnChangeLoadingProgress.Remove(this, &ModelhouseLoading::OnChangeLoadingProgress);
}

void ModelhouseLoading::Update() {
    const float value = ProgressBar->Value();
    // From 0 towards 1, a frame of 0.02 s moves the bar by 0.01, which reads as 0.3m and 1.0%. The
    // cap at 1 lets a frame of two seconds or more land on the target instead of passing it.
    const float eased = value + (targetProgress - value) * std::min(Time::Delta() * EasePerSecond, 1.f);
    ProgressBar->SetValueWithoutNotify(eased);
    ProgressDepthText->SetText(fmt::format("{:.1f}m", FullDepthMetres * eased));
    ProgressPercentText->SetText(fmt::format("({:.1f}%)", eased * 100));

    loadingTextTime -= Time::Delta();
    if (loadingTextTime < 0 && !loadingTexts.empty()) {
        // The draw does not look at the tip now showing, so the same one may come again.
        ShowTip(loadingTexts[Random::Range(0, int(loadingTexts.size()))]);
        loadingTextTime = loadingTextInterval;
    }
}

void ModelhouseLoading::ShowTip(const std::string& tip) {
    LoadingText->SetText(ReplaceAll(tip, "\\n", "\n"));
}

void ModelhouseLoading::OnStartIntroVideo() {
    Splash->SetActive(false);
    const Ref<SceneObject> intro = Service<Scenes>().Find(IntroVideoObject);
    // Without the object, its player or the target image the splash is still gone, but no video is
    // put up.
    const Ref<VideoPlayer> player = intro ? intro->GetComponent<VideoPlayer>() : nullptr;
    if (player && VideoRenderTexture)
        VideoRenderTexture->SetTexture(player->Output());
}

}  // namespace plinth::modelhouse
