#pragma once

#include "bench/budgets/Viewers.h"

namespace plinth::bench {

/// A figure of a part of the model house that may not be there yet: then it is not measured.
struct Measured {
    double value = 0;
    bool measured = false;

    void Take(double more) { value = measured ? std::max(value, more) : more, measured = true; }
};

/// What a tour of a model house costs. It holds no pointers, for it is passed between processes.
struct TourCost {
    /// From the launch to the character choice, less the time the intro asks the user to wait.
    Duration choice;
    /// The worst logic frame from the start of the scene's load to the character choice.
    Duration setup;
    /// The worst logic frame from "enter" to the tour at rest.
    Duration tourStart;
    Measured walkingLogic;  ///< The 99th percentile while walking about and on to the next zone.
    ViewCost tour;          ///< Standing in the tour and looking round.
    /// The drawing of a frame with the mirrored floor on, against that of the same frame without it.
    double reflectionShare = 0;
    bool reflecting = false;
    ViewersCost viewers;
    double peakMegabytes = 0;
};

/// Launches the model house `plan` names, chooses a character, enters the tour, looks round and opens each viewer.
TourCost MeasureTour(const host::LaunchPlan& plan);

}  // namespace plinth::bench
