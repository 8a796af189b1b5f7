/*
 * Holds the surface's metrics and the wanted orientation, and tells listeners or the host when
 * they change. The orientation setters edit a copy of the request and hand it to `Update`, which
 * compares it with the stored one, so they must not change `request` themselves.
 */
#include "engine/system/Screen.h"

#include "engine/Engine.h"

namespace plinth::inline engine {

const ScreenMetrics& Screen::Metrics() {
    return Service<Screen>().metrics;
}

void Screen::Set(const ScreenMetrics& metrics) {
    // The new metrics are stored before the event is raised, so listeners already read them.
    if (std::exchange(Service<Screen>().metrics, metrics) != metrics)
        Changed().Raise();
}

Event<>& Screen::Changed() {
    return Service<Screen>().changed;
}

const OrientationRequest& Screen::Requested() {
    return Service<Screen>().request;
}

void Screen::SetOrientation(Orientation orientation) {
    Screen& screen = Service<Screen>();
    OrientationRequest wanted = screen.request;
    wanted.orientation = orientation;
    wanted.automatic = false;
    screen.Update(wanted);
    // Asked again even when unchanged: the host may have turned the surface on its own.
    Host().SetOrientation(orientation);
}

void Screen::SetAutoRotation() {
    Screen& screen = Service<Screen>();
    OrientationRequest wanted = screen.request;
    wanted.automatic = true;
    screen.Update(wanted);
}

void Screen::AllowAutoRotation(Orientation turn, bool allowed) {
    Screen& screen = Service<Screen>();
    // Any turn but Portrait and LandscapeLeft sets the flag of LandscapeRight.
    OrientationRequest wanted = screen.request;
    (turn == Orientation::Portrait        ? wanted.portrait
     : turn == Orientation::LandscapeLeft ? wanted.landscapeLeft
                                          : wanted.landscapeRight) = allowed;
    screen.Update(wanted);
}

Orientation Screen::DeviceOrientation() {
    return Service<Screen>().device;
}

void Screen::SetDeviceOrientation(Orientation turn) {
    Screen& screen = Service<Screen>();
    screen.device = turn;
    // The request is the same, but `Update` weighs it against the new device turn.
    screen.Update(screen.request);
}

void Screen::Update(OrientationRequest wanted) {
    const Orientation was = request.orientation;
    // If the device is held in a turn that is not allowed, the screen keeps its present one.
    if (wanted.automatic && wanted.Allows(device))
        wanted.orientation = device;
    if (std::exchange(request, wanted) != wanted)
        Host().OnOrientationRequest(wanted);
    // With automatic rotation and LandscapeLeft allowed, a device going from Portrait to
    // LandscapeLeft makes the host hear of the request first, then of the turn. A held turn is
    // left to `SetOrientation`.
    if (wanted.automatic && wanted.orientation != was)
        Host().SetOrientation(wanted.orientation);
}

}  // namespace plinth::inline engine
