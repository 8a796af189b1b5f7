#include "danji/camera/flights/EasedFlight.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/DanjiInitStackCameras.h"

namespace plinth::danji {

bool EasedFlight::Step(FlightClock clock) {
    const Quat target = rotation.value_or(rig.TargetRotation());
    const Vec3 position = Snapped(Lerp(rig.Position(), rig.targetPosition, clock.share), rig.targetPosition);
    const Quat turned = Lerp(rig.Body().Rotation(), target, clock.share);
    rig.FieldOfView() = Snapped(Lerp(rig.FieldOfView(), rig.targetFieldOfView, clock.share), rig.targetFieldOfView);

    const bool arrived =
        position == rig.targetPosition && Approximately(turned, target) && rig.FieldOfView() == rig.targetFieldOfView;
    rig.Body().SetPosition(position);
    rig.Body().SetRotation(arrived ? target : turned);
    overlays.EaseDimming(destination, arrived ? 1 : clock.share);
    return arrived;
}

}  // namespace plinth::danji
