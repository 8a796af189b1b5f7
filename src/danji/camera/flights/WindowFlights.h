#pragma once

#include "danji/camera/flights/CameraFlight.h"
#include "danji/camera/flights/WindowEyes.h"
#include "engine/math/Rotation.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Ref.h"

#include <array>
#include <functional>

namespace plinth::danji {

class CameraRig;
class DanjiHoRenderer;
class DanjiInitStackCameras;

/// The unit that the camera flies into.
struct FocusedUnit {
    Ref<DanjiHoRenderer> ho;
    /// Of its interior, which may change while the camera is inside.
    std::function<Bounds()> bounds;
};

/// Around the building at the camera's distance from it, in through the window, and round to face it from the room.
class WindowFlightIn final : public CameraFlight {
public:
    WindowFlightIn(CameraRig& rig, const WindowEyes& eyes, const Bounds& building, FocusedUnit unit);

    bool Step(FlightClock clock) override;

private:
    enum class Leg { Approach, ToWindow, IntoRoom };

    void Approach(float seconds);
    void FlyToWindow(float seconds);
    bool TurnInRoom(float seconds);
    void BeginLeg(Leg next, float seconds);

    CameraRig& rig;
    WindowEyes eyes;
    FocusedUnit unit;

    /// The control points of the approach, a quadratic Bézier curve.
    std::array<Vec3, 3> path;
    /// The points of the hull that it looks at first and last.
    Vec3 firstSight, lastSight;
    float approachSeconds = 0;

    Leg leg = Leg::Approach;
    float legStart = 0;
    Quat legStartRotation;
    bool inside = false;
};

/// From inside a unit straight back to the rig's target in front of the building.
class WindowFlightOut final : public CameraFlight {
public:
    WindowFlightOut(CameraRig& rig, DanjiInitStackCameras& overlays, FocusedUnit unit);

    bool Step(FlightClock clock) override;

private:
    CameraRig& rig;
    DanjiInitStackCameras& overlays;
    FocusedUnit unit;
    Vec3 start;
    bool outside = false;
};

}  // namespace plinth::danji
