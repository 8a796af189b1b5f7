#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

#include <cmath>

namespace plinth::inline framework {

/// Tells how long the running frame has taken so far.
class FrameTimer : public Component {
public:
    /// Seconds since this component's last update, in whole milliseconds.
    float FrameDuration() const { return float(std::floor((Time::Real() - frameStart) * 1000) / 1000); }

private:
    void Update() override { frameStart = Time::Real(); }

    double frameStart = Time::Real();
};

}  // namespace plinth::inline framework
