/*
 * Sets the streaming height on the player beside it when it starts, from the device's quality tier
 * at that moment; without a player it does nothing.
 */
#include "modelhouse/exhibits/ModelhouseVimeoQualitySelector.h"

#include "engine/Engine.h"
#include "modelhouse/core/TourVideo.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::modelhouse {

void ModelhouseVimeoQualitySelector::Start() {
    if (const Ref<PlinthVimeoPlayer> player = Object().GetComponent<PlinthVimeoPlayer>())
        player->selectedResolution = StreamingResolutionFor(Service<PlinthQualitySetting>().quality);
}

}  // namespace plinth::modelhouse
