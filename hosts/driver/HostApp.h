#pragma once

#include "engine/assets/JsonFwd.h"
#include "hosts/driver/Display.h"
#include "hosts/driver/LaunchPlan.h"

#include <functional>
#include <optional>
#include <plinth/plinth.h>
#include <span>
#include <vector>

namespace plinth::host {

/// Throws the API's error text unless `status` is good: std::invalid_argument or std::runtime_error.
void Check(plinth_status status);

/// Compact, with bytes that are not UTF-8 replaced.
std::string ToLine(const Json& value);

/// Plays the host app for one run of the module, through the public API alone.
class HostApp {
public:
    /// Gets what the host hears, as {"event": ...}: message, will-load, will-unload, broadcast, status-bar,
    /// orientation, orientation-request, keyboard and quit.
    using Listener = std::function<void(const Json& event)>;
    using Create = decltype(&plinth_create);

    HostApp(const LaunchPlan& plan, Display& display, Listener listener, Create create = plinth_create);
    HostApp(const HostApp&) = delete;

    plinth_module* Module() const { return module.get(); }
    /// Set once the module has quit.
    std::optional<int> ExitCode() const { return exitCode; }

    /// Follows the display's size and draws on it, then takes the sound that the frame mixed.
    void RunFrame();
    /// Hears that sound, interleaved in the API's format. Without it the sound is dropped, as a host without sound
    /// would.
    std::function<void(std::span<const float> samples)> hearing;
    void SetKeyboardHeight(int pixels) { keyboardHeight = pixels; }
    /// Posts a JSON object as a host frame; the frame's prefix is added unless it is there.
    void Post(std::string_view frame);
    void Send(std::string_view target, std::string_view data);
    /// Tells the module how the device is held: portrait, landscape-left or landscape-right.
    void TurnDevice(std::string_view turn);

private:
    plinth_callbacks Callbacks();
    plinth_surface Surface() const;
    void SetOption(const std::string& key, const std::string& value);
    void OnBroadcast(std::string_view action, const char* extras);
    void OnOrientation(plinth_orientation orientation);

    void TakeAudio();

    Display& display;
    Listener listener;
    std::vector<float> audio;
    int audioChannels = 0;
    std::optional<int> exitCode;
    int keyboardHeight = 0;
    int onScreenKeyboard = 0;
    bool turned = false;
    std::unique_ptr<plinth_module, decltype(&plinth_destroy)> module{nullptr, plinth_destroy};  // Last: it calls back.
};

}  // namespace plinth::host
