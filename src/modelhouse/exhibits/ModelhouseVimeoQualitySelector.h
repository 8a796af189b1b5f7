#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::modelhouse {

/// Beside a video player: has it stream the height of video that the device's tier affords.
class ModelhouseVimeoQualitySelector : public Component {
private:
    void Start() override;
};

}  // namespace plinth::modelhouse
