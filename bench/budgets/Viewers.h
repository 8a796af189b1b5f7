#pragma once

#include "bench/budgets/Visit.h"
#include "engine/math/Vector.h"

namespace plinth::host {
class Driver;
class FrameStats;
}  // namespace plinth::host

namespace plinth::bench {

/// The screens of the model house that cover the tour, each measured as it is used.
enum class Viewer { Complex, UnitModel, Plan, Window, ResortDay, ResortArea, ResortNight, Video, Pages, Count };
inline constexpr const char* ViewerNames[] = {"the complex's model", "a unit's model",        "a floor plan",
                                              "a window's view",     "the resort by day",     "an area of the resort",
                                              "the resort at night", "the full-screen video", "the pages"};

struct ViewerCost {
    /// The worst logic frame from the tap that opens it to the viewer at rest; at night, of the run from the evening.
    Duration opening;
    ViewCost use;
    /// Resident memory once it is open and once it has closed again, and the process's peak by its closing, in MB.
    double openMegabytes = 0, closedMegabytes = 0, peakMegabytes = 0;
    bool measured = false;  ///< A viewer that could not be opened is not.
};

/// It holds no pointers, for it is passed between processes.
struct ViewersCost {
    ViewerCost viewers[int(Viewer::Count)];
};

/// The memory resident now, and the most the process has held, in MB.
double ResidentMegabytes();
double PeakMegabytes();

/// The worst logic frame.
Duration Worst(const host::FrameStats& stats);
/// The 99th percentile of logic, the median frame, and the draws and triangles of the heaviest.
ViewCost Use(const host::FrameStats& stats);
/// Drags `times` times from `from` to `to`, then as often back, waits `seconds` and gives what those frames cost.
ViewCost DragBackAndForth(host::Driver& driver, Vec2 from, Vec2 to, int times, double seconds);
/// Runs `action` where a tap's work would be, so that it counts as the frame's logic.
void InNextFrame(host::Driver& driver, const std::function<void()>& action);

/// Opens each viewer from the tour at rest, uses it and closes it again, and leaves the tour as it was.
ViewersCost MeasureViewers(host::Driver& driver);

}  // namespace plinth::bench
