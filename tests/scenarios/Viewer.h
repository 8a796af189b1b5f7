#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/util/EnumNames.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "sample/service/SampleService.h"

#include <gmock/gmock.h>

namespace plinth {

/// The whole module, embedded through its API and served by the sample service. Frames are drawn only for screenshots.
/// A wait that runs out throws, with the texts on screen; a logged error that the test does not take fails it.
class Viewer : public testing::Test {
protected:
    struct LaunchSpec {
        std::string danjiId = "1001";
        std::string mode = "Danji";
        std::string stage = "prod";
        std::string theme = "hestara";
        std::map<std::string, std::string> options;  ///< Further launch options, in plain text.
        std::map<std::string, std::string> extras;
        /// The stage's web host, when it is not the service's own address.
        std::string webHost;
        IVec2 size{540, 960};
        int memoryMb = 4000;
        std::string operatingSystem = host::LaunchPlan().operatingSystem;
        /// Logged errors reach the test; otherwise they go to the error reports, as in the field.
        bool developmentBuild = true;
        bool writesLogFile = false;
    };

    ~Viewer() override;

    /// Starts the module and runs its first frame. An earlier run is ended first; preferences and cache stay.
    void Launch(const LaunchSpec& spec);
    void Launch() { Launch(LaunchSpec{}); }
    /// Destroys the module, whether or not it has exited.
    void DestroyModule() { driver.reset(); }
    /// For all that is not forwarded below.
    host::Driver& Drive() { return driver.value(); }

    void Frames(int count) { Drive().Frames(count); }
    void Seconds(double seconds) { Drive().Seconds(seconds); }
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition") {
        Drive().WaitUntil(condition, what);
    }
    Json WaitMessage(std::string_view type) { return Drive().WaitMessage(type); }
    void WaitText(std::string_view text) { Drive().WaitText(text); }
    void WaitFor(danji::DanjiCameraState state) { Drive().WaitState(NameOf(state)); }
    int WaitExit() { return Drive().WaitExit(); }

    void ResizeScreen(IVec2 size) { display.Resize(size); }
    void Tap(Vec2 position) { Drive().Tap(position); }
    void TapText(std::string_view text) { Drive().TapText(text); }
    void TapObject(std::string_view name) { Drive().TapObject(name); }
    void Resize(IVec2 size) { display.Resize(size); }
    void Type(const std::string& text) { Drive().Type(text); }
    void Send(std::string_view target, std::string_view data) { Drive().Send(target, data); }

    std::vector<std::string> VisibleTexts() { return Drive().VisibleTexts(); }
    /// Whether a screen of that class has been made and shows.
    template <class Screen>
    static bool ScreenShown() {
        const Ref<Screen> screen = Service<Scenes>().FindComponent<Screen>(Inactive::Include);
        return screen && screen->IsVisible();
    }
    Image Screenshot() { return Drive().Screenshot(); }
    /// With PLINTH_PICTURES naming a folder, what is on screen is left there to look at, as `name`.png.
    void Look(std::string_view name);
    /// What the host has heard in this run, in order: a message by its type, anything else by its event's name.
    std::vector<std::string> Heard();
    /// The launch option "pinpoint" of a visitor who is not logged in, which turns analytics on.
    static std::string AnonymousAnalytics();
    using Attributes = std::map<std::string, std::string>;
    /// The analytics events that have reached the service, in order, each with its text attributes but for those of
    /// the user and the device, which every event carries.
    std::vector<std::pair<std::string, Attributes>> RecordedEvents() const;
    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(loggedErrors, {}); }

    sample::SampleService service;
    TemporaryDirectory folder;

private:
    std::vector<std::string> loggedErrors;
    host::OffscreenDisplay display{LaunchSpec().size};
    std::optional<host::Driver> driver;
};

}  // namespace plinth
