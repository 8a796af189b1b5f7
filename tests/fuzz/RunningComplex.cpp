/*
 * Starts the module against the sample service and steps it frame by frame for the fuzz targets.
 * The constructor writes the settings and then launches, as the launch plan points to that file.
 * Launch also serves Revive, and looks up the buildings and services anew each time.
 */
#include "tests/fuzz/RunningComplex.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiItemHoRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"

namespace plinth::fuzz {

std::filesystem::path WriteSettingsWithASilentBrowser(const sample::SampleService& service,
                                                      const std::filesystem::path& folder) {
    const std::filesystem::path browser = folder / "browser";
    // With exec, cat takes the shell's place, so no second process is left when it is ended. It
    // reads until descriptor 3 closes.
    WriteFileAtomically(browser, "#!/bin/sh\nexec cat <&3\n");
    permissions(browser, std::filesystem::perms::owner_all);

    Json settings = service.Settings();
    settings["web"]["browser"] = browser;
    settings.erase("analytics");
    settings.erase("errorReports");
    WriteFileAtomically(folder / "settings.json", settings.dump());
    return folder / "settings.json";
}

RunningComplex::RunningComplex() {
    WriteSettingsWithASilentBrowser(service, folder.Path());
    Launch();
}

void RunningComplex::Launch() {
    host::LaunchPlan plan{
        .settingsFile = folder.Path() / "settings.json", .stateDir = folder.Path() / "state", .memoryMb = 4000};
    plan.options["danji_id"] = "1002";
    driver.emplace(display, std::move(plan));
    driver->drawsEveryFrame = false;
    // The components looked up below belong to this view, so it has to be reached first.
    driver->WaitState("DanjiView");

    Service<RenderSystem>().drawing = RenderSystem::Drawing::Nothing;
    buildings = Service<Scenes>().FindComponent<danji::DanjiRenderer>();
    services = &buildings->Object().GetComponentInChildren<danji::DanjiItemHoRenderer>(Inactive::Include)->Services();
}

bool RunningComplex::IsRunning() const {
    // The Ref is tested first, so `services` is not read once the buildings are gone.
    return buildings && services->manager.IsVerified();
}

void RunningComplex::Revive() {
    if (!IsRunning())
        Launch();
}

void RunningComplex::Frames(int count) {
    // Stops early once the module has an exit code.
    for (int frame = 0; frame < count && !App().ExitCode(); ++frame)
        App().RunFrame();
}

}  // namespace plinth::fuzz
