/*
 * Implements the C interface of the module: each call checks its arguments, passes the work to the
 * module or an engine service, and answers with a status instead of an exception. Calls on a
 * handle go through `With`, which accepts just the live module, and run inside `Guard`, which
 * turns exceptions into status codes and keeps their text for `plinth_last_error`. Input goes
 * through `Feed`, which posts an event to the input service. Options and extras must be set before
 * the module starts.
 */
#include "app/api/Module.h"
#include "engine/input/Input.h"
#include "engine/media/AudioMixer.h"
#include "engine/system/HostInbox.h"
#include "engine/system/Preferences.h"

using namespace plinth;
using app::Module;

// Gives the handle type that C callers see the constructors of `Module`, so a handle is the module
// itself and needs no cast.
struct plinth_module : Module {
    using Module::Module;
};

namespace {

// One text per thread: a host must ask for the error on the thread whose call failed. A call that
// succeeds leaves the old text, so the status has to be checked first.
thread_local std::string lastError;
/// Lets a stale handle be refused rather than followed.
plinth_module* liveModule = nullptr;

// No exception may cross into C, so everything that can throw belongs inside `action`. The first
// handler that matches wins, which is why the one for `std::exception` stands after the two
// special ones; before them it would turn a wrong argument into a plain `PLINTH_FAILED`.
template <class Action>
plinth_status Guard(const Action& action) noexcept {
    const auto fail = [](plinth_status status, const char* text) { return lastError = text, status; };
    try {
        action();
        return PLINTH_OK;
    } catch (const std::invalid_argument& error) {
        return fail(PLINTH_INVALID_ARGUMENT, error.what());
    } catch (const app::InvalidState& error) {
        return fail(PLINTH_INVALID_STATE, error.what());
    } catch (const std::exception& error) {
        return fail(PLINTH_FAILED, error.what());
    } catch (...) {
        return fail(PLINTH_FAILED, "An unknown exception");
    }
}

// Throws, so it may be used only in code that runs under `Guard`, where the problem becomes
// `PLINTH_INVALID_ARGUMENT` and its text.
void Require(bool condition, const char* problem) {
    if (!condition)
        throw std::invalid_argument(problem);
}

template <class Action>
plinth_status With(plinth_module* module, const Action& action) noexcept {
    return Guard([&] {
        // Compares the addresses without following the handle, so memory of a destroyed module is
        // not read.
        Require(module && module == liveModule, "The module is null or has been destroyed");
        action();
    });
}

// The event is made before it is posted. If a check in `makeEvent` throws, nothing reaches the
// input and the caller gets the status.
template <class MakeEvent>
plinth_status Feed(plinth_module* module, const MakeEvent& makeEvent) noexcept {
    return With(module, [&] { Service<Input>().Post(makeEvent()); });
}

// Returns a copy, so the host may free or reuse its buffer after the call. An empty text is
// accepted, a null one is not.
std::string Text(const char* text) {
    Require(text, "A text is null");
    return text;
}

/// C lets an enumeration hold any integer, which C++ must not read as the enumeration.
template <class T, std::size_t Count, class Enumeration>
T Choose(const T (&choices)[Count], const Enumeration& choice) {
    // As an unsigned number a negative value becomes huge, so one comparison covers both ends: -1
    // turns into 4294967295 and is refused. The cast compiles only if the enumeration has the size
    // of `unsigned`.
    const auto index = std::bit_cast<unsigned>(choice);
    Require(index < Count, "An enumeration's value is out of range");
    return choices[index];
}

// The caller's place is set to null before the module is made. If the constructor throws, the
// caller holds null rather than an old handle, and `liveModule` keeps its value.
plinth_status Create(const plinth_config* config, plinth_module** module, Module::Timing timing) {
    return Guard([&] {
        Require(config && module, "The configuration or the place for the module is null");
        *module = nullptr;
        *module = liveModule = new plinth_module(*config, timing);
    });
}

}  // namespace

plinth_status app::CreateRepeatable(const plinth_config* config, plinth_module** module) {
    return Create(config, module, Module::Timing::Repeatable);
}

// The pointer leads into this thread's text and holds until the next failing call on the thread;
// the host must not free it. Before a first failure the text is empty.
const char* plinth_last_error() {
    return lastError.c_str();
}

plinth_status plinth_create(const plinth_config* config, plinth_module** module) {
    return Create(config, module, Module::Timing::Real);
}

// Null is accepted, as with `free`. A second call with the same handle is refused, because
// `liveModule` is null by then.
plinth_status plinth_destroy(plinth_module* module) {
    if (!module)
        return PLINTH_OK;
    return With(module, [&] {
        // A callback runs inside the module's own code, which must not be deleted beneath it.
        module->RequireNotInCallback();
        // `liveModule` is cleared before the destructor begins, so a call that comes in during the
        // destruction is refused by `With`.
        delete std::exchange(liveModule, nullptr);
    });
}

// Too late once the module has started, since the launch options are read from the preferences
// when `ProjectContext` is made. The value is handed on in its encoded form.
plinth_status plinth_set_option(plinth_module* module, const char* key, const char* base64) {
    return With(module, [&] {
        module->RequireNotStarted();
        Service<Preferences>().SetLaunchOption(Text(key), Text(base64));
    });
}

plinth_status plinth_set_option_int(plinth_module* module, const char* key, int value) {
    return With(module, [&] {
        module->RequireNotStarted();
        Service<Preferences>().SetLaunchOption(Text(key), value);
    });
}

// Setting a key again replaces its earlier value.
plinth_status plinth_set_extra(plinth_module* module, const char* key, const char* value) {
    return With(module, [&] {
        module->RequireNotStarted();
        Service<HostInbox>().intentExtras[Text(key)] = Text(value);
    });
}

plinth_status plinth_run_frame(plinth_module* module) {
    return With(module, [&] { module->RunFrame(); });
}

plinth_status plinth_idle(plinth_module* module, double seconds) {
    return With(module, [&] { module->Idle(seconds); });
}

// The rate is at least 1, also where the engine's target is 0 or negative, so a host can divide by
// it to get a frame's length.
plinth_status plinth_get_frame_rate(plinth_module* module, int* rate) {
    return With(module, [&] {
        Require(rate, "The place for the rate is null");
        *rate = std::max(Engine::Current().targetFrameRate, 1);
    });
}

plinth_status plinth_resize(plinth_module* module, const plinth_surface* surface) {
    return With(module, [&] {
        Require(surface, "The surface is null");
        module->Resize(*surface);
    });
}

plinth_status plinth_set_background(plinth_module* module, bool inBackground) {
    return With(module, [&] { module->SetBackground(inBackground); });
}

plinth_status plinth_post_message(plinth_module* module, const char* frame) {
    return With(module, [&] { Service<HostInbox>().PostFramed(Text(frame)); });
}

plinth_status plinth_post_raw_message(plinth_module* module, const char* text) {
    return With(module, [&] { Service<HostInbox>().PostRaw(Text(text)); });
}

plinth_status plinth_audio_format(plinth_module* module, int* rate, int* channels) {
    return With(module, [&] {
        Require(rate && channels, "The place for the rate or the channels is null");
        *rate = AudioFormat::Rate;
        *channels = AudioFormat::Channels;
    });
}

// `samples` must have room for `frames` times the number of channels: with two channels, 100
// frames would take 200 floats. It may be null if `frames` is 0.
plinth_status plinth_take_audio(plinth_module* module, float* samples, int frames, int* taken) {
    return With(module, [&] {
        Require(taken && (samples || frames == 0), "The place for the samples or the count is null");
        // Has to come before the cast to `std::size_t`, which would turn -1 into an enormous
        // length.
        Require(frames >= 0, "The number of frames is negative");
        // A host that takes sound gets silence while nothing plays, so that its stream keeps time.
        *taken = int(Service<AudioMixer>().Take({samples, std::size_t(frames) * AudioFormat::Channels}));
    });
}

plinth_status plinth_touch(plinth_module* module, int finger, plinth_touch_phase phase, float x, float y) {
    using enum TouchPhase;
    // The list given to `Choose` must follow the order of the C enumeration: phase 0 is `Began`, 2
    // is `Ended`, and 4 is refused.
    return Feed(module, [&] {
        Require(finger >= 0, "A finger's number is negative");
        return TouchEvent{finger, Choose({Began, Moved, Ended, Canceled}, phase), module->ToScreen(x, y)};
    });
}

plinth_status plinth_mouse_move(plinth_module* module, float x, float y) {
    return Feed(module, [&] { return MouseMoveEvent{module->ToScreen(x, y)}; });
}

plinth_status plinth_mouse_button(plinth_module* module, plinth_button button, bool down) {
    using enum MouseButton;
    // By the same rule button 1 is `Right` and 2 is `Middle`.
    return Feed(module, [&] { return MouseButtonEvent{Choose({Left, Right, Middle}, button), down}; });
}

plinth_status plinth_mouse_wheel(plinth_module* module, float notches) {
    return Feed(module, [&] {
        // Refuses NaN and infinity, which would spoil whatever sum they are added to.
        Require(std::isfinite(notches), "A turn of the wheel must be finite");
        return WheelEvent{notches};
    });
}

// An unknown name is an error for the caller, not a key press that is silently dropped.
plinth_status plinth_key(plinth_module* module, const char* name, bool down) {
    return Feed(module, [&] {
        const std::optional<Key> key = KeyNamed(Text(name));
        Require(key.has_value(), "There is no key of that name");
        return KeyEvent{*key, down};
    });
}

plinth_status plinth_text(plinth_module* module, const char* text, bool composing) {
    return Feed(module, [&] { return TextEvent{Text(text), composing}; });
}

plinth_status plinth_acceleration(plinth_module* module, float x, float y, float z) {
    return Feed(module, [&] {
        Require(IsFinite(Vec3(x, y, z)), "An acceleration must be finite");
        return AccelerationEvent{{x, y, z}};
    });
}

// Lets a host ask for the current request at any time between calls, where the listener below
// reports it as it comes.
plinth_status plinth_get_orientation_request(plinth_module* module, plinth_orientation_request* request) {
    return With(module, [&] {
        Require(request, "The place for the request is null");
        *request = app::ToApi(Screen::Requested());
    });
}

plinth_status plinth_set_orientation_listener(plinth_module* module,
                                              void (*changed)(void* user, const plinth_orientation_request* request)) {
    return With(module, [&] { module->Host().SetOrientationListener(changed); });
}

plinth_status plinth_device_turned(plinth_module* module, plinth_orientation orientation) {
    return With(module, [&] {
        // Undoes the mapping of `ToApi` in CallbackHost.cpp, so the two lists must be changed
        // together.
        module->TurnDevice(
            Choose({Orientation::Portrait, Orientation::LandscapeRight, Orientation::LandscapeLeft}, orientation));
    });
}
