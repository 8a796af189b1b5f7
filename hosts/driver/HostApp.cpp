/*
 * Owns one module on behalf of a host: creates it from a launch plan, feeds it the display's size,
 * messages and turns, and reports its callbacks as JSON events to one listener. The callbacks
 * carry `this` as their user pointer, so a HostApp must not move while its module lives. RunFrame
 * sends the current surface, runs the frame and then collects its sound. A failed module call
 * becomes an exception through Check.
 */
#include "hosts/driver/HostApp.h"

#include "engine/assets/Json.h"
#include "engine/system/Base64.h"
#include "framework/util/Text.h"

namespace plinth::host {
namespace {

constexpr std::string_view FramePrefix = "@UnityMessage@";
constexpr std::string_view Switches[] = {"preferES3", "embededApp", "useWebview"};
constexpr int AudioFramesATake = 4096;
// Indexed by plinth_orientation, and searched to get one back, so the order must match that enum.
constexpr const char* TurnNames[] = {"portrait", "landscape-right", "landscape-left"};

// Gives 1 for "true" and 0 for "false"; an integer goes through unchanged, so "2" stays 2.
int ParseSwitch(const std::string& key, const std::string& value) {
    if (value == "true" || value == "false")
        return value == "true";
    if (const std::optional<int> number = ParseNumber<int>(value))
        return *number;
    throw std::invalid_argument(fmt::format("The launch option {} is true, false or an integer, not '{}'", key, value));
}

HostApp& Self(void* user) {
    return *static_cast<HostApp*>(user);
}

}  // namespace

// Two exception types, because main gives a bad argument an exit code of its own.
void Check(plinth_status status) {
    if (status == PLINTH_INVALID_ARGUMENT)
        throw std::invalid_argument(plinth_last_error());
    if (status != PLINTH_OK)
        throw std::runtime_error(plinth_last_error());
}

std::string ToLine(const Json& value) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw. The
    // indent of -1 keeps the value on one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

HostApp::HostApp(const LaunchPlan& plan, Display& display, Listener listener, Create create)
    : display(display), listener(std::move(listener)), onScreenKeyboard(plan.onScreenKeyboard) {
    const plinth_config config = {
        .settings_file = plan.settingsFile.empty() ? nullptr : plan.settingsFile.c_str(),
        .state_dir = plan.stateDir.c_str(),
        .surface = Surface(),
        .device = {.memory_mb = plan.memoryMb, .operating_system = plan.operatingSystem.c_str()},
        .callbacks = Callbacks(),
    };
    plinth_module* created = nullptr;
    Check(create(&config, &created));
    module.reset(created);

    // Options and extras go in before the first RunFrame, in which the module starts.
    for (const auto& [key, value] : plan.options)
        SetOption(key, value);
    for (const auto& [key, value] : plan.extras)
        Check(plinth_set_extra(Module(), key.c_str(), value.c_str()));

    Check(plinth_set_orientation_listener(Module(), [](void* user, const plinth_orientation_request* request) {
        Self(user).listener({{"event", "orientation-request"},
                             {"value", TurnNames[request->orientation]},
                             {"automatic", request->automatic}});
    }));

    int rate = 0;
    Check(plinth_audio_format(Module(), &rate, &audioChannels));
    // Holds one full take for all channels: 4096 frames of stereo are 8192 floats.
    audio.resize(std::size_t(AudioFramesATake) * std::size_t(audioChannels));
}

void HostApp::RunFrame() {
    // Sent with each frame, so a resized display or a changed keyboard height reaches the module
    // without an event of its own.
    const plinth_surface surface = Surface();
    Check(plinth_resize(Module(), &surface));
    Check(plinth_run_frame(Module()));
    TakeAudio();
}

void HostApp::TakeAudio() {
    // A full take may mean that more is waiting, and a short one ends the loop: 10000 waiting
    // frames come as 4096, 4096 and 1808. Sound left behind would only come with a later frame.
    for (int taken = AudioFramesATake; taken == AudioFramesATake;) {
        Check(plinth_take_audio(Module(), audio.data(), AudioFramesATake, &taken));
        if (hearing && taken > 0)
            hearing(std::span(audio).first(std::size_t(taken) * std::size_t(audioChannels)));
    }
}

void HostApp::Post(std::string_view frame) {
    // Callers may leave out the prefix, and one that is already there is not doubled.
    const std::string text = fmt::format("{}{}", frame.starts_with(FramePrefix) ? "" : FramePrefix, frame);
    Check(plinth_post_message(Module(), text.c_str()));
}

void HostApp::Send(std::string_view target, std::string_view data) {
    Post(ToLine({{"target", target}, {"data", data}}));
}

plinth_callbacks HostApp::Callbacks() {
    return {
        .user = this,
        .message =
            [](void* user, const char* text) {
                // Parses without exceptions, since the caller is the module's C interface. Text
                // that is not JSON goes to the listener as a plain string.
                const Json body = Json::parse(text, nullptr, false);
                Self(user).listener({{"event", "message"}, {"body", body.is_discarded() ? Json(text) : body}});
            },
        .will_load =
            [](void* user) {
                Self(user).listener({{"event", "will-load"}});
            },
        .will_unload =
            [](void* user) {
                Self(user).listener({{"event", "will-unload"}});
            },
        .broadcast = [](void* user, const char* action, const char* extras) { Self(user).OnBroadcast(action, extras); },
        .status_bar =
            [](void* user, bool dark) {
                Self(user).listener({{"event", "status-bar"}, {"dark", dark}});
            },
        .orientation = [](void* user, plinth_orientation orientation) { Self(user).OnOrientation(orientation); },
        .keyboard =
            [](void* user, bool wanted) {
                // Only stored here; the module learns the new height through Surface in the next
                // RunFrame.
                Self(user).keyboardHeight = wanted ? Self(user).onScreenKeyboard : 0;
                Self(user).listener({{"event", "keyboard"}, {"wanted", wanted}});
            },
        .quit =
            [](void* user, int code) {
                // Set before the listener is called, so a listener that asks for the exit code
                // already finds it.
                Self(user).exitCode = code;
                Self(user).listener({{"event", "quit"}, {"code", code}});
            },
    };
}

plinth_surface HostApp::Surface() const {
    return {.width = display.Size().x, .height = display.Size().y, .keyboard_height = keyboardHeight};
}

void HostApp::SetOption(const std::string& key, const std::string& value) {
    // Switches go in as integers. The value of any other option is passed in Base64, so "abc" is
    // sent as "YWJj".
    if (std::ranges::count(Switches, key))
        Check(plinth_set_option_int(Module(), key.c_str(), ParseSwitch(key, value)));
    else
        Check(plinth_set_option(Module(), key.c_str(), EncodeBase64(value).c_str()));
}

void HostApp::OnBroadcast(std::string_view action, const char* extras) {
    const Json parsed = Json::parse(extras);
    listener({{"event", "broadcast"}, {"action", action}, {"extras", parsed}});
    // A status-bar toggle is reported a second time in its own form, with `show` false when the
    // extras lack it.
    if (action == PLINTH_TOGGLE_STATUS_BAR)
        listener({{"event", "status-bar"}, {"show", parsed.value("show", false)}});
}

void HostApp::TurnDevice(std::string_view turn) {
    const auto found = std::ranges::find(TurnNames, turn);
    if (found == std::end(TurnNames))
        throw std::invalid_argument(fmt::format("A device is turned to portrait, landscape-left or landscape-right, "
                                                "not '{}'",
                                                turn));
    // Only tells the module of the turn. The display changes shape when the module calls back into
    // OnOrientation.
    Check(plinth_device_turned(Module(), plinth_orientation(found - std::begin(TurnNames))));
}

// Swaps width and height only on a change between portrait and landscape: 400 by 800 becomes 800
// by 400 for landscape-right, and a following landscape-left leaves it alone.
void HostApp::OnOrientation(plinth_orientation orientation) {
    const bool portrait = orientation == PLINTH_PORTRAIT;
    listener({{"event", "orientation"}, {"value", TurnNames[orientation]}});

    // The first request for portrait must not turn a window that the user made wide.
    if (std::exchange(turned, !portrait) == portrait)
        display.Resize({display.Size().y, display.Size().x});
}

}  // namespace plinth::host
