#pragma once

#include "framework/lifecycle/PlinthQualitySetting.h"

namespace plinth::inline ui {
class PlinthVimeoPlayer;
}

namespace plinth::modelhouse {

/// The height of video, in lines, that a device of this tier streams.
int StreamingResolutionFor(PlinthQualitySetting::Quality tier);

/// Pauses the player's video when it plays, else plays it once the service has described it.
void TogglePlayback(PlinthVimeoPlayer& player);

}  // namespace plinth::modelhouse
