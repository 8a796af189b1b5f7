#pragma once

#include "hosts/driver/LaunchPlan.h"

#include <array>

namespace plinth::bench {

/// In milliseconds. Processor time shows what the wall clock would on a machine with nothing else to do.
struct Duration {
    double wall = 0, processor = 0;
};

/// What dragging in one view costs.
struct ViewCost {
    Duration logic;                       ///< The 99th percentile.
    Duration frame;                       ///< The median; its processor time is that of all threads.
    double drawCalls = 0, triangles = 0;  ///< Of the heaviest frame.
};

/// What a visit to a complex costs. It holds no pointers, for it is passed between processes.
struct VisitCost {
    Duration launch, building;
    std::array<ViewCost, 3> views;            ///< Complex, building and window.
    Duration enteringBuilding, enteringUnit;  ///< The worst logic frames.
    double peakMegabytes = 0;
};

/// Launches, and drags in the complex view, at its largest building and in one of that building's units.
VisitCost MeasureVisit(const host::LaunchPlan& plan);

/// The worst logic frame while the outer rings of the town load, which takes a plan of a tier that has them.
Duration MeasureRings(const host::LaunchPlan& plan);

}  // namespace plinth::bench
