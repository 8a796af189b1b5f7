#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/system/Files.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "sample/service/SampleService.h"

namespace plinth::fuzz {

/// Writes settings in `folder` that send nothing to analytics or error reports, and in which the browser never
/// answers, so that pages stay loading while a target speaks for them.
std::filesystem::path WriteSettingsWithASilentBrowser(const sample::SampleService& service,
                                                      const std::filesystem::path& folder);

/// The whole module in the complex view of 1002, kept from one input to the next. It draws nothing, and its browser
/// never answers, so pages stay loading while a target speaks for them.
class RunningComplex {
public:
    RunningComplex();

    /// Starts the module again if an input has made it leave.
    void Revive();
    /// Does not wait for transfers or the browser.
    void Frames(int count);

    const danji::DanjiServices& Services() const { return *services; }
    host::HostApp& App() { return driver->App(); }
    const std::string& Address() const { return service.Address(); }
    bool IsRunning() const;

private:
    void Launch();

    sample::SampleService service;
    TemporaryDirectory folder;
    host::OffscreenDisplay display{{270, 480}};
    std::optional<host::Driver> driver;
    const danji::DanjiServices* services = nullptr;
    Ref<danji::DanjiRenderer> buildings;
};

}  // namespace plinth::fuzz
