#pragma once

#include "danji/core/DanjiCameraState.h"

#include <optional>

namespace plinth::danji {

class CameraRig;

/// A pinch may take the camera a little nearer than the view allows, by the orbit's bounce room; once the fingers have
/// left, the camera springs back to the nearest distance.
class ZoomBounce {
public:
    explicit ZoomBounce(CameraRig& rig) : rig(rig) {}

    /// The orbit's radius after a pinch's `change` in `state`.
    float Pinch(float change, DanjiCameraState state);
    /// Once a frame, before the view's gestures. Once no finger is down, the spring starts if a pinch went too near in
    /// the view that the camera is still in; a change of view ends both.
    void Update(DanjiCameraState state, bool changing, int fingerCount);
    /// One frame of the spring, which changes the orbit's radius; false when none runs.
    bool Step();

private:
    struct Spring {
        DanjiCameraState state;
        float from, to;
        double startTime;
    };

    CameraRig& rig;
    /// The view in which the last pinch went too near.
    std::optional<DanjiCameraState> armed;
    std::optional<Spring> spring;
};

}  // namespace plinth::danji
