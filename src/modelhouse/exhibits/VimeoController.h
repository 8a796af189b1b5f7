#pragma once

#include "engine/scene/SceneObject.h"
#include "modelhouse/screens/IVideoWall.h"

#include <array>

namespace plinth::inline engine {
class Animator;
class Button;
class RawImage;
}  // namespace plinth::inline engine

namespace plinth::inline ui {
class IUICollection;
class PlinthVimeoPlayer;
}  // namespace plinth::inline ui

namespace plinth::modelhouse {

/// A video screen in the model house: one player, the videos that belong to it, and the lights that play with it. Its
/// own buttons play the video on the wall, and open the list on the whole screen.
class VimeoController : public Component, public IVideoWall {
public:
    enum class FullscreenType { NoFullscreen, DirectFullscreen, AfterTryItOut };

    void Construct(IUICollection& collection) { uiCollection = &collection; }
    void Describe(Fields& fields) override;

    bool isPlaying() const;
    /// Nothing while the player or its screen is hidden. A muted start only replays the lights over what plays.
    void PlayVimeo(bool muteAudio);
    /// Starts the video when the service has not described it yet.
    void ToggleVideoPlayback();
    void MuteAudio();
    /// Keeps the position, in whole seconds, for the next start.
    void Stop();
    void PlayLightAnimations();
    void StopLightAnimations();
    /// Opens the list on the whole screen, from the video on the wall; the wall stops meanwhile.
    void OpenFullScreen();

    const std::vector<std::string>& StreamURLs() const override { return streamURLList; }
    std::string PlayerVideoId() const override;

    /// Made with the controller, to play `videoId`: by default the first of the list. How high a video it streams is
    /// for a quality selector beside it to say; without one, the highest there is.
    Ref<PlinthVimeoPlayer> vimeoPlayer;
    std::string videoId;
    bool loop = false;
    /// Of the display, in metres.
    float width = 4;
    FullscreenType fullscreenType = FullscreenType::DirectFullscreen;
    bool hideBeforeTryItOut = false;
    std::vector<std::string> streamURLList;
    /// The display's, made with the player.
    Ref<RawImage> videoScreen;
    Ref<Button> playButton, fullscreenButton;

    Ref<SceneObject> TryItOutButtonAnchor() const { return tryItOutButtonAnchor; }
    int PauseTime() const { return pauseTime; }

private:
    void OnCreate() override;
    void Start() override;
    void RepeatLightAnimations();
    void OnLoaded();
    bool CanPlay() const;

    Ref<SceneObject> tryItOutButtonAnchor;
    int pauseTime = 0;
    std::vector<Ref<Animator>> animations;
    /// A start waits for the video service, which answers later.
    bool startWhenLoaded = false;
    IUICollection* uiCollection = nullptr;
};

constexpr auto EnumNames(VimeoController::FullscreenType) {
    return std::array{"NoFullscreen", "DirectFullscreen", "AfterTryItOut"};
}

}  // namespace plinth::modelhouse
