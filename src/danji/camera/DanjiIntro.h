#pragma once

#include "framework/lifecycle/LoadingIntroPlayer.h"

#include <vector>

namespace plinth::inline engine {
class CanvasGroup;
}

namespace plinth::inline ui {
class CanvasFadeIn;
}

namespace plinth::danji {

/// What is seen while a complex loads: short messages, one after another, over a looping video. It ends behind a white
/// cover, and then starts the camera with `MessageDanjiIntroFadeInCompleted`.
class DanjiIntro final : public LoadingIntroPlayer {
public:
    Task<> FadeOut() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    void PlayVideo();
    Task<> CycleMessages();
    Task<> FadeMessage(float from, float to);
    void OnCompleteFadeIn();

    Ref<SceneObject> video;
    Ref<CanvasFadeIn> whitePanel;
    Ref<CanvasGroup> messageGroup;
    /// The splash, then the messages.
    std::vector<Ref<SceneObject>> messages;
};

}  // namespace plinth::danji
