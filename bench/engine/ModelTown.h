#pragma once

#include "engine/render/Camera.h"
#include "engine/sky/Sky.h"

namespace plinth {

/// A stand-in for a large complex, with as much to draw: 900 units in twelve towers, 800 surrounding buildings,
/// 600 trees and seven layers of paint on blended ground. Nothing is merged.
struct ModelTown {
    ModelTown();

    /// Looks at the middle from this far away.
    void Orbit(float yaw, float pitch = 35, float distance = 420);

    Ref<Camera> camera;
    Ref<Sky> sky;
};

}  // namespace plinth
