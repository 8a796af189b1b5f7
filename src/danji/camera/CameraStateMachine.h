#pragma once

#include "danji/camera/flights/CameraFlight.h"
#include "danji/core/DanjiCameraState.h"

#include <memory>
#include <optional>

namespace plinth::danji {

class DanjiInitStackCameras;

/// How one change of view is timed.
struct ChangeTiming {
    /// Seconds before the camera moves.
    float delay = 0;
    /// In place of the usual speed.
    std::optional<float> speed;
};

/// Which view the camera is in, and the flight to it. It announces the start and the end of each change.
class CameraStateMachine {
public:
    CameraStateMachine(DanjiInitStackCameras& overlays, float usualSpeed)
        : speed(usualSpeed), overlays(overlays), usualSpeed(usualSpeed) {}

    DanjiCameraState State() const { return state; }
    DanjiCameraState Previous() const { return previous; }
    bool IsChanging() const { return flight != nullptr; }

    /// Changes the view without a flight.
    void Enter(DanjiCameraState next);
    /// Replaces any change that still runs.
    void Change(DanjiCameraState next, std::shared_ptr<CameraFlight> way, ChangeTiming changeTiming = {});
    /// One frame of the running change.
    void Step();
    void RestartClock();

    /// Of eased moves; see `DanjiCameraSettings::stateChangeSpeed`. A change lasts until the complex view is reached.
    float speed;

private:
    void SetState(DanjiCameraState next);

    DanjiInitStackCameras& overlays;
    float usualSpeed;
    DanjiCameraState state = DanjiCameraState::None, previous = DanjiCameraState::None;
    std::shared_ptr<CameraFlight> flight;
    ChangeTiming timing;
    double startTime = 0;
};

}  // namespace plinth::danji
