#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "ui/video/VimeoVideo.h"

namespace plinth::inline engine {
class VideoPlayer;
}

namespace plinth::inline ui {

/// Looks a video up at the video service and hands its file to a `VideoPlayer`. When it starts, it signs in with the
/// setting "video.accessToken" and loads.
class PlinthVimeoPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    void SignIn(std::string token) { accessToken = std::move(token); }
    bool IsSignedIn() const { return !accessToken.empty(); }
    /// Does nothing before `SignIn`, or when `vimeoVideoId` has no digits.
    void Load();
    /// Takes the next step and raises `OnPlay`: it loads the metadata, or prepares the player, or plays.
    void Play();
    /// Only tells the listeners, who decide what becomes of the picture.
    void Pause() { OnPause.Raise(); }
    void ToggleVideoPlayback();
    /// Loads, unless that video is loaded or on its way. It plays after later calls of `Play`.
    void LoadAndPlayVideo();
    void PlayVideo(std::string vimeoUrl);
    void PlayVideo(int vimeoId) { PlayVideo(std::to_string(vimeoId)); }

    bool IsPlaying() const;
    bool IsVideoMetadataLoaded() const { return video.has_value(); }

    /// An id, or a video's address.
    std::string vimeoVideoId;
    bool autoPlay = false;
    /// The greatest height in pixels; 0 for the best there is.
    int selectedResolution = 0;
    Ref<VideoPlayer> videoPlayer;

    Event<> OnLoadSuccess, OnLoadError, OnPlay, OnPause;

private:
    void Start() override;

    Task<> LoadMetadata();

    std::string accessToken;
    std::string requestedId;
    std::optional<VimeoVideo> video;
    bool videoControllerReady = false;
    TaskHandle loading;
};

}  // namespace plinth::inline ui
