#pragma once

#include "engine/async/TaskScope.h"
#include "engine/system/Host.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class AspectRatioFitter;
class CanvasGroup;
class Canvas;
class RawImage;
class Slider;
class Toggle;
}  // namespace plinth::inline engine

namespace plinth::inline ui {
class PlinthVimeoPlayer;
}

namespace plinth::modelhouse {

class ITourCovering;
class IVideoWall;
class TourAudio;

/// Plays a video screen's list on the whole screen, with its own player: play and pause, turning on its side, a seek
/// bar, previous and next, and controls that fade after a while. The music is silenced while it is open. A video that
/// cannot be had leaves the screen dark with its controls, not an indicator that would turn for ever.
class VimeoFullScreenUI : public ScreenUI {
public:
    struct VimeoFullScreenUIParam {
        /// Whose list plays, unless `customUrls` gives one.
        Ref<IVideoWall> vimeoController;
        std::vector<std::string> customUrls;
        /// The first to play; one outside the list starts at the first.
        int AutoPlayIndex = 0;
        /// For analytics; nothing is recorded without it.
        std::string sectionName;
        /// What the opener does once the screen has closed, such as ending what opened it.
        std::function<void()> onClose;
    };

    /// The controls stay this long after the last touch, and then fade over a second.
    static constexpr float ShowControllerSeconds = 3;

    void Construct(const TourAudio& audio, ITourCovering& tour);

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;
    void Close() override;

    void PlayPrevVideo();
    void PlayNextVideo();
    void TogglePlay();
    void RotateOrientation();
    /// The button "Close".
    void OnClickExit() { Hide(); }
    /// A tap on the background: fades shown controls at once, or shows faded ones again.
    void OnPointerUp();

    int CurrentPlayingIndex() const { return currentPlayingIndex; }
    const std::vector<std::string>& StreamURLs() const { return streamURLs; }
    Orientation CurrentOrientation() const { return currentOrientation; }
    PlinthVimeoPlayer& Player() const { return *vimeoPlayer; }

private:
    void StartVideo();
    void ShowUnavailable();
    void FinishCurrentVideo();
    void StepTo(int index);
    void SetStepButtons();
    void LoadAndPlay(int index);
    void Hide();
    void TogglePlaybuttonImage();
    void ToggleRotateImage();
    void SetReferenceResolution(Vec2 resolution);

    void ShowAndFadeController();
    void StopShowAndFadeController();
    Task<> ShowController();
    Task<> FadeControllers();
    Task<> WaitForVimeoPlayerReady(int index);

    Orientation backupOrientation = Orientation::Portrait, currentOrientation = Orientation::Portrait;
    Ref<PlinthVimeoPlayer> vimeoPlayer;
    Ref<SceneObject> backGround, controlButtons, seekSliderObject, indicator;
    Ref<CanvasGroup> controlButtonsGroup, uiButtonsGroup;
    Ref<Toggle> playToggle, rotateToggle;
    Ref<Button> prevVideoButton, nextVideoButton;
    Ref<RawImage> videoImage;
    Ref<AspectRatioFitter> autoResize;
    Ref<Slider> seekBar;
    Ref<Canvas> canvas;
    bool isResized = false;
    bool seeking = false;
    std::vector<std::string> streamURLs;
    int currentPlayingIndex = 0;
    std::optional<VimeoFullScreenUIParam> vimeoFullscreenUIParam;
    const TourAudio* tourAudio = nullptr;
    ITourCovering* tourCovering = nullptr;
    bool muteAlready = false;
    TaskHandle showController, fadeController;
};

}  // namespace plinth::modelhouse
