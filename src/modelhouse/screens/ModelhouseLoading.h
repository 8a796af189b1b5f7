#pragma once

#include "framework/lifecycle/LoadingIntroPlayer.h"

#include <vector>

namespace plinth::inline engine {
class RawImage;
class Slider;
class Text;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

/// The cover while the model house starts: a bar that eases towards the loading progress as a depth gauge, with a
/// new tip every moment, over a splash that gives way to the intro video once that starts.
class ModelhouseLoading final : public LoadingIntroPlayer {
public:
    /// How long a tip stays.
    static constexpr float loadingTextInterval = 1.5f;

    /// Shown under the bar; "\n" in one is a line break.
    std::vector<std::string> loadingTexts;
    /// Shows the intro video once it has started.
    Ref<RawImage> VideoRenderTexture;

    /// The cover goes with the loading scene, at once.
    Task<> FadeOut() override { co_return; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void ShowTip(const std::string& tip);
    void OnStartIntroVideo();
    void OnChangeLoadingProgress(float progress) { targetProgress = progress; }

    Ref<Slider> ProgressBar;
    Ref<Text> LoadingText, ProgressDepthText, ProgressPercentText;
    Ref<SceneObject> Splash;
    float loadingTextTime = loadingTextInterval;
    float targetProgress = 0;
};

}  // namespace plinth::modelhouse
