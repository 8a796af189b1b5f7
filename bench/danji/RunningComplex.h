#pragma once

#include "engine/system/Files.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "sample/service/SampleService.h"

#include <ctime>

namespace plinth::danji {

/// The processor time of this thread, which other load on the machine hardly changes.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// A sample complex at rest in its overview. Frames are not drawn.
class RunningComplex {
public:
    explicit RunningComplex(std::int64_t danjiId) : driver(display, Plan(danjiId)) {
        driver.drawsEveryFrame = false;
        driver.WaitState("DanjiView");
        driver.Seconds(2);
    }

    host::Driver& Drive() { return driver; }

private:
    host::LaunchPlan Plan(std::int64_t danjiId) const {
        host::LaunchPlan plan{.settingsFile = folder.Path() / "settings.json", .stateDir = folder.Path() / "state"};
        plan.options["danji_id"] = std::to_string(danjiId);
        WriteFileAtomically(plan.settingsFile, service.Settings().dump());
        return plan;
    }

    const sample::SampleService service;
    const TemporaryDirectory folder;
    host::OffscreenDisplay display{{540, 960}};
    host::Driver driver;
};

}  // namespace plinth::danji
