#pragma once

#include "engine/scene/Ref.h"
#include "modelhouse/core/ModelhouseAudioController.h"

namespace plinth::modelhouse {

/// Where the model house's music and clicks are for the screens, which are registered before the scene that holds
/// them is there: the scene's audio controller once the model house has found it at its start.
class TourAudio {
public:
    void Take(Ref<ModelhouseAudioController> found) { controller = std::move(found); }
    /// From the model house's start on.
    ModelhouseAudioController& Controller() const { return *controller; }

private:
    Ref<ModelhouseAudioController> controller;
};

}  // namespace plinth::modelhouse
