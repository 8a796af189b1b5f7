#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

namespace plinth::modelhouse {

/// The height of video, in lines, that a device of this tier streams.
int StreamingResolutionFor(PlinthQualitySetting::Quality tier);

/// Beside a video player: has it stream the height of video that the device's tier affords.
class ModelhouseVimeoQualitySelector : public Component {
private:
    void Start() override;
};

}  // namespace plinth::modelhouse
