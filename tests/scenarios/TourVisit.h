#pragma once

#include "tests/scenarios/Viewer.h"

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {
class ModelhouseMainUI;
class ModelhouseManager;
}  // namespace plinth::modelhouse

namespace plinth {

/// A visit to the tour of model house 101, entered with the character first offered.
class TourVisit : public Viewer {
protected:
    /// Launches on a device of the facts that `device` gives (its memory, its system), chooses and waits for the tour.
    void EnterTheTour(LaunchSpec device = {});
    /// Enters, and taps the tutorial away so that the tour takes touches.
    void StartWalking(LaunchSpec device = {});

    static modelhouse::ModelhouseMainUI& Tour();
    static modelhouse::ModelhouseManager& Manager();
    /// Where the tour's screens open theirs.
    static IUICollection& Screens();
};

}  // namespace plinth
