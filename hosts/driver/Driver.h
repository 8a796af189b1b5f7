#pragma once

#include "engine/assets/Image.h"
#include "engine/assets/Json.h"
#include "hosts/driver/FrameStats.h"
#include "hosts/driver/HostApp.h"

namespace plinth::host {

/// Something that a script or scenario waited for did not happen. The text lists what was on screen.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Works the module as a person would, at a fixed step. Positions are a screenshot's pixels, from the top left.
///
/// Time is simulated and runs as fast as it can, except that while transfers, workers or the browser are busy it runs
/// no faster than real time and does not count against a wait.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    /// Creates the module, which starts in the first frame.
    Driver(Display& display, LaunchPlan plan, HostApp::Listener listener = {});

    /// Whether every frame draws the screen, or only those that are looked at.
    bool drawsEveryFrame = true;
    /// Whether cameras draw into their textures in the other frames.
    bool drawsTextures = true;
    /// The simulated time after which a wait gives up.
    double patienceSeconds = 30;
    /// The real time that a frame gives to transfers, workers and the browser. Less makes them seem slower.
    double outsideWorkSeconds = FrameSeconds;
    /// Hears the sound of every launch; see `HostApp::hearing`.
    std::function<void(std::span<const float> samples)> hearing;

    void Frames(int count);
    void Seconds(double seconds);
    /// Runs frames until `condition` holds, or throws `DriverError`.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    /// The body of the oldest message of this type that no earlier call has returned.
    Json WaitMessage(std::string_view type);
    /// Texts match by substring.
    void WaitText(std::string_view text);
    /// Until the complex camera rests in the `DanjiCameraState` of this name, or the model house is in the
    /// `ModelhouseState` of this name.
    void WaitState(std::string_view name);
    /// Gives the exit code.
    int WaitExit();

    void Tap(Vec2 position);
    /// These wait until the element is on screen, at rest and not covered, and then touch it.
    /// A text that equals `text` is preferred to one that contains it.
    void TapText(std::string_view text);
    void TapObject(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    /// Multiplies the gap between two fingers at the middle of the screen by `factor`.
    void Pinch(float factor);
    void PressKey(const std::string& name);
    void Type(const std::string& text);
    void Send(std::string_view target, std::string_view data);
    /// Holds the device another way, as `HostApp::TurnDevice` names it, and lets a frame run.
    void TurnDevice(std::string_view turn);

    /// Waits for the module to exit, and starts it again with `plan`.
    void Relaunch();
    LaunchPlan plan;

    std::vector<std::string> VisibleTexts() const;
    Image Screenshot() const;
    /// The figures of the frames since the last call.
    FrameStats TakeStats() { return std::exchange(stats, {}); }
    /// All that the host has heard, over every launch, in the form of `HostApp::Listener`.
    const std::vector<Json>& Events() const { return events; }
    HostApp& App() { return *app; }

private:
    /// A finger's straight path.
    struct Stroke {
        Vec2 from, to;
    };

    /// In milliseconds: on the wall clock, and of this thread's processor time.
    struct Moment {
        static Moment Now();
        double wall = 0, thread = 0;
    };

    void Launch();
    /// False when work outside the frame loop is still going on.
    bool AwaitOutsideWork();
    void RunFrame();
    void Touch(std::initializer_list<Stroke> strokes, int moves);
    void TapAtRest(const std::function<std::optional<Vec2>()>& locate, std::string_view what);

    Display& display;
    HostApp::Listener listener;
    std::vector<Json> events;
    std::map<std::string, std::size_t, std::less<>> nextUnreadEvent;  ///< By message type.
    FrameStats stats;
    Moment drawingBegan, drawingEnded;
    /// Results that arrive between frames are handled there, which is logic too.
    double betweenFramesMs = 0;
    std::optional<HostApp> app;
};

}  // namespace plinth::host
