/*
 * Switches the current view and runs the flight that leads to it. SetState records the view,
 * arranges the overlays and announces the beginning. Enter announces the end right away, Change
 * leaves that to the Step in which the flight finishes, so State() already names the new view
 * while the camera is under way.
 */
#include "danji/camera/CameraStateMachine.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/core/Messages.h"
#include "engine/system/Time.h"

namespace plinth::danji {

void CameraStateMachine::Enter(DanjiCameraState next) {
    const DanjiCameraState from = state;
    SetState(next);
    Dispatcher::Get<MessageChangeCameraState>().Dispatch(from, next);
}

void CameraStateMachine::Change(DanjiCameraState next, std::shared_ptr<CameraFlight> way, ChangeTiming changeTiming) {
    flight = std::move(way);
    timing = changeTiming;
    RestartClock();
    SetState(next);
}

void CameraStateMachine::Step() {
    RequestFullThrottle("DanjiCameraController:isStateChanging");
    // With a delay of 0.25 and a speed of 2, progress is 0.5 half a second after the start.
    const float elapsed = float(Time::Now() - startTime) - timing.delay;
    if (elapsed < 0)
        return;

    // A listener to any of the messages may start the next change, so nothing is held by reference across them.
    const std::shared_ptr<CameraFlight> running = flight;
    const DanjiCameraState from = previous, to = state;
    if (running->Step({elapsed, Clamp01(elapsed * timing.speed.value_or(speed))}) && flight == running) {
        // Cleared before the message, so that listeners find no change running and can start their
        // own.
        flight.reset();
        if (to == DanjiCameraState::DanjiView)
            speed = usualSpeed;
        Dispatcher::Get<MessageChangeCameraState>().Dispatch(from, to);
    }
}

void CameraStateMachine::RestartClock() {
    startTime = Time::Now();
}

void CameraStateMachine::SetState(DanjiCameraState next) {
    const DanjiCameraState from = previous = std::exchange(state, next);
    overlays.Arrange(next);
    Dispatcher::Get<MessageChangeCameraBeginState>().Dispatch(from, next);
}

}  // namespace plinth::danji
