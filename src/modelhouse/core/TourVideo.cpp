/*
 * Maps quality tiers to streaming heights and toggles playback on a player and its engine
 * together.
 */
#include "modelhouse/core/TourVideo.h"

#include "engine/media/VideoPlayer.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::modelhouse {

int StreamingResolutionFor(PlinthQualitySetting::Quality tier) {
    using enum PlinthQualitySetting::Quality;
    switch (tier) {
    case VeryHigh: return 1080;
    case High: return 720;
    case Medium: return 540;
    // Any tier not named above gets the lowest height.
    default: return 360;
    }
}

void TogglePlayback(PlinthVimeoPlayer& player) {
    // The player must already have its engine, as it is dereferenced unchecked.
    VideoPlayer& engine = *player.videoPlayer;
    if (engine.IsPlaying()) {
        engine.Pause();
        player.Pause();
    } else if (player.IsVideoMetadataLoaded()) {
        // Before the metadata is there, neither branch runs and the tap does nothing;
        // `VimeoController::ToggleVideoPlayback` handles that case itself.
        player.Play();
        engine.Play();
    }
}

}  // namespace plinth::modelhouse
