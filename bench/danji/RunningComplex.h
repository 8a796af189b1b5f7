/*
 * Sets up a complex for the benches: a SampleService supplies the settings, Plan writes them to a
 * temporary folder, and the driver launches from there. The constructor returns only when the
 * overview has been reached and two more seconds have run.
 */
#pragma once

#include "danji/buildings/DanjiDongRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "sample/service/SampleService.h"

namespace plinth::danji {

using host::ThreadMilliseconds;

/// The building of the complex with the most units.
inline DanjiDongRenderer& LargestBuilding() {
    // There must be at least one building; of equals the first is given.
    return *std::ranges::max(Service<Scenes>().FindComponents<DanjiDongRenderer>(), {},
                             [](const auto& dong) { return dong->BuildingData().hos.size(); });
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

    // The order matters: Plan reads the service and the folder while the driver is being
    // constructed, and the driver is destroyed before the other three.
    const sample::SampleService service;
    const TemporaryDirectory folder;
    host::OffscreenDisplay display{{540, 960}};
    host::Driver driver;
};

}  // namespace plinth::danji
