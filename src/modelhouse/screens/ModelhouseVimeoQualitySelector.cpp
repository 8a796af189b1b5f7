/*
 * Sets the resolution of the video player on the same object from the device's quality tier, once,
 * at Start.
 */
#include "modelhouse/screens/ModelhouseVimeoQualitySelector.h"

#include "engine/Engine.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::modelhouse {

int StreamingResolutionFor(PlinthQualitySetting::Quality tier) {
    using enum PlinthQualitySetting::Quality;
    switch (tier) {
    case VeryHigh: return 1080;
    case High: return 720;
    case Medium: return 540;
    // Every tier below Medium, and any value not named above, gets the smallest height.
    default: return 360;
    }
}

void ModelhouseVimeoQualitySelector::Start() {
    // Without a player beside it, the component does nothing.
    if (const Ref<PlinthVimeoPlayer> player = Object().GetComponent<PlinthVimeoPlayer>())
        player->selectedResolution = StreamingResolutionFor(Service<PlinthQualitySetting>().quality);
}

}  // namespace plinth::modelhouse
