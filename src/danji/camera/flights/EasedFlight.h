#pragma once

#include "danji/camera/flights/CameraFlight.h"
#include "danji/core/DanjiCameraState.h"
#include "engine/math/Rotation.h"

#include <optional>

namespace plinth::danji {

class CameraRig;
class DanjiInitStackCameras;

/// Straight to the rig's targets, leaving gently and settling smoothly.
class EasedFlight final : public CameraFlight {
public:
    /// Without a `rotation`, it ends looking at the pivot.
    EasedFlight(CameraRig& rig, DanjiInitStackCameras& overlays, DanjiCameraState destination,
                std::optional<Quat> rotation = {})
        : rig(rig), overlays(overlays), destination(destination), rotation(rotation) {}

    bool Step(FlightClock clock) override;

private:
    Quat Track(Vec3 position, float share) const;

    CameraRig& rig;
    DanjiInitStackCameras& overlays;
    DanjiCameraState destination;
    std::optional<Quat> rotation;
};

}  // namespace plinth::danji
