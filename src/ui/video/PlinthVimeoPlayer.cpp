/*
 * Takes a video from its id to playback in steps: a load fetches the metadata in a routine, the
 * first `Play` after it gives the player a file's link and prepares it, and later calls play.
 * `requestedId`, `video` and `loading` together tell whether a wanted video still has to be looked
 * up.
 */
#include "ui/video/PlinthVimeoPlayer.h"

#include "engine/assets/Fields.h"
#include "engine/media/VideoPlayer.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/util/Text.h"

namespace plinth::inline ui {

void PlinthVimeoPlayer::Describe(Fields& fields) {
    fields("vimeoVideoId", vimeoVideoId);
    fields("autoPlay", autoPlay);
    fields("selectedResolution", selectedResolution);
    fields("videoPlayer", videoPlayer);
}

void PlinthVimeoPlayer::Start() {
    // A token from an earlier `SignIn` wins over the setting.
    if (accessToken.empty())
        SignIn(Settings::Current().Text("video.accessToken"));
    LoadAndPlayVideo();
    if (autoPlay)
        Play();
}

void PlinthVimeoPlayer::Load() {
    // A copy, because the view points into `vimeoVideoId`, which is assigned below.
    const std::string id(FindVideoId(vimeoVideoId));
    if (accessToken.empty() || id.empty())
        return;

    // All of this is reset before the routine starts: `LoadMetadata` reads `requestedId`, and
    // picks its event by whether `video` is still empty.
    vimeoVideoId = requestedId = id;
    video.reset();
    videoControllerReady = false;
    loading.Stop();
    loading = StartRoutine(LoadMetadata());
}

Task<> PlinthVimeoPlayer::LoadMetadata() {
    try {
        // Digits alone may still not fit an `int`. The throw gives that case the same end as a
        // failed request: a warning and `OnLoadError`.
        const std::optional<int> id = ParseNumber<int>(requestedId);
        if (!id)
            throw std::out_of_range("the id is too long");
        video = co_await VimeoVideo::Fetch(*id, accessToken);
    } catch (const std::exception& error) {
        Log::Warning("Vimeo video {} could not be loaded: {}", requestedId, error.what());
    }

    // A listener may load again, and must not find this load still running.
    loading = {};
    (video ? OnLoadSuccess : OnLoadError).Raise();
}

void PlinthVimeoPlayer::Play() {
    if (!video) {
        // The exchange sends the first call after a load to the last branch, which prepares the
        // file, and later ones here.
        LoadAndPlayVideo();
    } else if (std::exchange(videoControllerReady, true)) {
        videoPlayer->Play();
    } else {
        videoPlayer->Stop();
        videoPlayer->url = video->FileFor(selectedResolution).link;
        videoPlayer->Prepare();
    }
    OnPlay.Raise();
}

void PlinthVimeoPlayer::ToggleVideoPlayback() {
    IsPlaying() ? Pause() : Play();
}

void PlinthVimeoPlayer::LoadAndPlayVideo() {
    // After a failed load there is neither a video nor a running routine, so asking for the same
    // id tries again.
    if (FindVideoId(vimeoVideoId) != requestedId || !(video || loading.IsRunning()))
        Load();
}

void PlinthVimeoPlayer::PlayVideo(std::string vimeoUrl) {
    vimeoVideoId = std::move(vimeoUrl);
    LoadAndPlayVideo();
}

bool PlinthVimeoPlayer::IsPlaying() const {
    return videoPlayer && videoPlayer->IsPlaying();
}

}  // namespace plinth::inline ui
