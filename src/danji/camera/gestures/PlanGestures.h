#pragma once

#include "engine/math/Shapes.h"

#include <functional>
#include <optional>

namespace plinth::danji {

class CameraRig;
class Fingers;

/// A floor plan: one finger pans over it, and buttons zoom between two heights.
class PlanGestures {
public:
    PlanGestures(CameraRig& rig, const Fingers& fingers) : rig(rig), fingers(fingers) {}

    /// The whole plan is seen from `distance` above the rig's pivot. Without `unitBounds` it cannot be panned.
    void Begin(float distance, std::function<Bounds()> unitBounds);
    void Update();
    /// False, changing nothing, while an earlier zoom still runs.
    bool Zoom(bool in);

private:
    void StepZoom();
    void Pan();

    CameraRig& rig;
    const Fingers& fingers;

    float fullDistance = 0;
    std::function<Bounds()> bounds;
    std::optional<double> zoomStartTime;
};

}  // namespace plinth::danji
