#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/math/Shapes.h"

namespace plinth::inline engine {
class Camera;
}

namespace plinth::danji {

struct DanjiCameraSettings;

/// A box of the size of what the camera sees as far as `pivot`, along the world's axes whatever way the camera faces.
/// Outside the building view it also takes in the camera and the view's far corners.
Bounds ViewBounds(const Camera& camera, Vec3 pivot, DanjiCameraState state);

/// Where the camera hangs over a unit's floor plan.
struct PlanFraming {
    Vec3 pivot;
    float distance = 0;
};

/// Fits the unit into the plan's square of the screen.
PlanFraming FramePlan(const Bounds& unit, const DanjiCameraSettings& settings);

/// Watches whether the building view's camera comes close to the land, or gets under it.
class LandContact {
public:
    /// Once a frame; only every fifth does anything.
    void Update(Camera& camera, DanjiCameraState state);

private:
    int frames = 0;
    bool landHit = false;
};

}  // namespace plinth::danji
