#include "danji/camera/flights/EasedFlight.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/DanjiInitStackCameras.h"

namespace plinth::danji {

bool EasedFlight::Step(FlightClock clock) {
    const Quat target = rotation.value_or(rig.TargetRotation());
    const Vec3 position = Snapped(Lerp(rig.Position(), rig.targetPosition, clock.share), rig.targetPosition);
    const Quat turned = destination == DanjiCameraState::DongView ? Track(position, clock.share)
                                                                  : Lerp(rig.Body().Rotation(), target, clock.share);
    rig.FieldOfView() = Snapped(Lerp(rig.FieldOfView(), rig.targetFieldOfView, clock.share), rig.targetFieldOfView);

    const bool arrived =
        position == rig.targetPosition && Approximately(turned, target) && rig.FieldOfView() == rig.targetFieldOfView;
    rig.Body().SetPosition(position);
    rig.Body().SetRotation(arrived ? target : turned);
    overlays.EaseDimming(destination, arrived ? 1 : clock.share);
    return arrived;
}

// Levelling out while still high above would lose sight of the building that was tapped, so it is the pivot's place on
// the screen that eases to the middle.
Quat EasedFlight::Track(Vec3 position, float share) const {
    const Quat aside = Inverse(LookRotation(rig.pivot - rig.Position())) * rig.Body().Rotation();
    return LookRotation(rig.pivot - position) * Lerp(aside, Quat(), share);
}

}  // namespace plinth::danji
