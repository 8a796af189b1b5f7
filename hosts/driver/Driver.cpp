/*
 * Plays a user against the module in fixed simulated steps, and records its events and the cost of
 * its frames. Input and waits both advance through AwaitOutsideWork, which lets results from
 * outside the frame loop arrive, and RunFrame, which runs and times one frame. Launch ties the
 * app's events, sound and drawing marks to this object by `this`, so a Driver must stay at its
 * address. Waits are conditions polled between frames, and taps on a named target are strokes that
 * start once it has stopped moving.
 */
#include "hosts/driver/Driver.h"

#include "app/api/Module.h"
#include "danji/camera/IDanjiCameraController.h"
#include "engine/async/Mailbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/util/EnumNames.h"
#include "hosts/driver/ScreenProbe.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/screens/ModelhouseMainUI.h"

namespace plinth::host {
namespace {

using Clock = std::chrono::steady_clock;

// Ends a wait for a server that never answers; generous, for sanitized builds on a busy machine.
constexpr std::chrono::minutes RealPatience{4};
constexpr std::chrono::milliseconds IdleSlice{1};

constexpr int StrokeFrames = 12;
constexpr int FramesAtRest = 3;
constexpr float RestPixels = 0.5f;
/// Of the screen's width: the wider of the gaps at the start and end of a pinch.
constexpr float WidestPinch = 0.6f;

}  // namespace

Driver::Moment Driver::Moment::Now() {
    return {std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(), ThreadMilliseconds()};
}

Driver::Driver(Display& display, LaunchPlan plan, HostApp::Listener listener)
    : plan(std::move(plan)), display(display), listener(std::move(listener)) {
    Launch();
}

// Replaces the app but keeps `events` and the read positions, so after a relaunch WaitMessage can
// still return an unread message of an earlier launch.
void Driver::Launch() {
    const auto hear = [this](const Json& event) {
        events.push_back(event);
        if (listener)
            listener(event);
    };
    app.emplace(plan, display, hear, app::CreateRepeatable);
    // Looks up `hearing` at each call, because RunScript sets it after the constructor has already
    // launched the app.
    app->hearing = [this](std::span<const float> samples) {
        if (hearing)
            hearing(samples);
    };

    Service<RenderSystem>().drawingBegins.Add([this] { drawingBegan = Moment::Now(); });
    Service<RenderSystem>().drawingEnded.Add([this] { drawingEnded = Moment::Now(); });
}

void Driver::Relaunch() {
    WaitExit();
    Launch();
}

// Returns at once when nothing is busy, which lets simulated time run ahead. Otherwise it spends
// up to `outsideWorkSeconds` of real time, less if the work ends or the module exits.
bool Driver::AwaitOutsideWork() {
    Mailbox& mail = Engine::Current().Mail();
    const auto end = Clock::now() + std::chrono::duration<double>(outsideWorkSeconds);
    while (mail.IsBusy() && !app->ExitCode() && Clock::now() < end) {
        // A host idles once between frames and handles each result as it comes, which is logic; the slices in which
        // nothing came are the driver's own, looking for the end of the work.
        if (!mail.Wait(IdleSlice))
            continue;
        // Thread time leaves out any sleep inside plinth_idle. RunFrame adds this one figure to
        // both the wall and the processor measure of logic.
        const double began = ThreadMilliseconds();
        Check(plinth_idle(app->Module(), std::chrono::duration<double>(IdleSlice).count()));
        betweenFramesMs += ThreadMilliseconds() - began;
    }
    return !mail.IsBusy();
}

void Driver::RunFrame() {
    if (app->ExitCode())
        return;

    RenderSystem& renderer = Service<RenderSystem>();
    using enum RenderSystem::Drawing;
    renderer.drawing = drawsEveryFrame ? Everything : drawsTextures ? Textures : Nothing;

    const double processBegan = ProcessMilliseconds();
    // Both marks start at the frame's beginning, so a frame that never draws has a drawing span of
    // zero and counts wholly as logic.
    const Moment began = drawingBegan = drawingEnded = Moment::Now();
    app->RunFrame();
    // Taken before Present, whose cost belongs to the frame but not to its logic.
    const Moment ended = Moment::Now();
    display.Present();

    // Adds what lies before and after the drawing. If drawing runs from 4 to 9 ms of a frame that
    // ends at 10, and 1 ms was spent between frames, logic is 1 + 4 + 1 = 6 ms. The member pointer
    // picks the clock.
    const auto logic = [&](double Moment::*clock) {
        return betweenFramesMs + (drawingBegan.*clock - began.*clock) + (ended.*clock - drawingEnded.*clock);
    };
    stats.Add({.logicMs = logic(&Moment::wall),
               .frameMs = Moment::Now().wall - began.wall,
               .logicProcessorMs = logic(&Moment::thread),
               .frameProcessorMs = ProcessMilliseconds() - processBegan,
               .drawCalls = double(renderer.Stats().drawCalls),
               .triangles = double(renderer.Stats().triangles)});
    betweenFramesMs = 0;
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; frame++) {
        AwaitOutsideWork();
        RunFrame();
    }
}

void Driver::Seconds(double seconds) {
    // Rounds to whole frames: 1 second is 30 frames, while 0.01 is 0.3 of a frame and runs none.
    Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    const Clock::time_point end = Clock::now() + RealPatience;
    // The condition is tested before the exit code, so WaitExit succeeds on the same exit that
    // makes other waits throw. A condition that already holds costs no frame.
    for (double waited = 0; !condition(); RunFrame()) {
        if (app->ExitCode())
            throw DriverError(fmt::format("The module exited before {} came", what));
        if (waited > patienceSeconds || Clock::now() > end)
            throw DriverError(fmt::format("Gave up waiting for {}. Visible texts: {}", what, ToLine(VisibleTexts())));
        // While outside work is still going on, `waited` stands still, and only RealPatience can
        // end the wait.
        if (AwaitOutsideWork())
            waited += FrameSeconds;
    }
}

Json Driver::WaitMessage(std::string_view type) {
    // Each type has its own position in `events`, starting at 0, so messages that came before the
    // call count too. With A, B, A recorded, waiting for B gives the second event, and waiting for
    // A afterwards still gives the first and then the third.
    std::size_t& next = nextUnreadEvent[std::string(type)];
    const auto arrived = [&] {
        for (; next < events.size(); next++)
            if (const Json body = events[next].value("body", Json()); body.contains("type") && body["type"] == type)
                return true;
        return false;
    };
    WaitUntil(arrived, fmt::format("the message '{}'", type));
    // Steps past the returned message, or the next call would return it again.
    return events[next++]["body"];
}

void Driver::WaitText(std::string_view text) {
    const auto contains = [&](const std::string& shown) { return shown.find(text) != std::string::npos; };
    WaitUntil([&] { return std::ranges::any_of(VisibleTexts(), contains); }, fmt::format("the text '{}'", text));
}

void Driver::WaitState(std::string_view name) {
    // Model-house names are tried first, so a name that both enums had would mean the model house.
    if (const std::optional modelhouse = ParseEnum<modelhouse::ModelhouseState>(name)) {
        const auto reached = [&] {
            const auto hud =
                Engine::Exists() ? Service<Scenes>().FindComponent<modelhouse::ModelhouseMainUI>() : nullptr;
            return hud && hud->Manager().state() == *modelhouse;
        };
        return WaitUntil(reached, fmt::format("the model house's state {}", name));
    }
    const std::optional wanted = ParseEnum<danji::DanjiCameraState>(name);
    // An unknown name fails here, before any frame runs, rather than after a full wait.
    if (!wanted)
        throw DriverError(fmt::format("there is no camera or model-house state '{}'", name));

    Ref<danji::IDanjiCameraController> camera;
    const auto restsThere = [&] {
        if (!camera && Engine::Exists())
            camera = Service<Scenes>().FindComponent<danji::IDanjiCameraController>();
        // The state alone is not enough: the camera may already report the wanted state while it
        // is still moving into it.
        return camera && camera->GetState() == wanted && !camera->IsStateChanging();
    };
    WaitUntil(restsThere, fmt::format("the camera state {}", name));
}

int Driver::WaitExit() {
    WaitUntil([this] { return app->ExitCode().has_value(); }, "the exit");
    return *app->ExitCode();
}

void Driver::Touch(std::initializer_list<Stroke> strokes, int moves) {
    // Reports all fingers before the frame runs, so the module gets their positions together. One
    // frame goes to the start, one to each move, one to the end and one more after it: a drag with
    // 12 moves takes 15 frames, a tap with one takes 4.
    const auto report = [&](plinth_touch_phase phase, float progress) {
        for (int finger = 0; const Stroke& stroke : strokes) {
            const Vec2 position = glm::mix(stroke.from, stroke.to, progress);
            Check(plinth_touch(app->Module(), finger++, phase, position.x, position.y));
        }
        Frames(1);
    };

    report(PLINTH_TOUCH_BEGAN, 0);
    for (int move = 1; move <= moves; move++)
        report(PLINTH_TOUCH_MOVED, static_cast<float>(move) / static_cast<float>(moves));
    report(PLINTH_TOUCH_ENDED, 1);
    Frames(1);
}

void Driver::Tap(Vec2 position) {
    Touch({{position, position}}, 1);
}

void Driver::TapAtRest(const std::function<std::optional<Vec2>()>& locate, std::string_view what) {
    std::optional<Vec2> place;
    int stillFrames = 0;
    const auto atRest = [&] {
        const std::optional<Vec2> before = std::exchange(place, locate());
        // The first sighting has nothing to compare with, so rest takes four in a row, each less
        // than half a pixel from the one before. A larger step or a lost target starts the count
        // again.
        stillFrames = place && before && Distance(*place, *before) < RestPixels ? stillFrames + 1 : 0;
        return stillFrames == FramesAtRest;
    };
    WaitUntil(atRest, what);
    // `locate` counts y from the bottom and Touch from the top: on a screen 800 high, 200 becomes
    // 600.
    Tap({place->x, Screen::Size().y - place->y});
}

void Driver::TapText(std::string_view text) {
    TapAtRest([&] { return PlaceOfText(text); }, fmt::format("an uncovered text '{}'", text));
}

void Driver::TapObject(std::string_view name) {
    TapAtRest([&] { return PlaceOfObject(name); }, fmt::format("an uncovered object '{}'", name));
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Touch({{from, to}}, StrokeFrames);
}

void Driver::Pinch(float factor) {
    const Vec2 middle = Screen::Size() / 2.f;
    // Dividing only by factors above 1 keeps the wider gap at 0.6 of the width either way. On a
    // width of 1000, factor 2 moves each finger from 150 to 300 pixels off the middle, and factor
    // 0.5 from 300 to 150.
    const Vec2 before(middle.x * WidestPinch / std::max(factor, 1.f), 0), after = before * factor;
    Touch({{middle - before, middle - after}, {middle + before, middle + after}}, StrokeFrames);
}

void Driver::PressKey(const std::string& name) {
    // Press and release get a frame each, so the module runs once with the key down.
    for (const bool down : {true, false}) {
        Check(plinth_key(app->Module(), name.c_str(), down));
        Frames(1);
    }
}

void Driver::Type(const std::string& text) {
    Check(plinth_text(app->Module(), text.c_str(), false));
    Frames(1);
}

void Driver::Send(std::string_view target, std::string_view data) {
    app->Send(target, data);
    Frames(1);
}

void Driver::TurnDevice(std::string_view turn) {
    app->TurnDevice(turn);
    Frames(1);
}

std::vector<std::string> Driver::VisibleTexts() const {
    return TextsOnScreen();
}

Image Driver::Screenshot() const {
    return Service<RenderSystem>().Capture();
}

}  // namespace plinth::host
