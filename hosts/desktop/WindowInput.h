#pragma once

#include "hosts/desktop/MouseFingers.h"
#include "hosts/driver/HostApp.h"

#include <array>

union SDL_Event;

namespace plinth::host {

/// Hands the window's events to the module.
class WindowInput {
public:
    WindowInput(HostApp& app, const Display& window);

    /// Call once before each frame. False once the user has closed the window.
    bool Pump();

private:
    void OnWindow(const SDL_Event& event);
    void OnButton(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void OnFinger(const SDL_Event& event, plinth_touch_phase phase);
    void Hold(MouseFingers::Grip grip, bool down);

    plinth_module* module;
    const Display& window;
    MouseFingers mouse;
    bool controlHeld = false;
    bool shiftHeld = false;
    /// The system's id of the finger that has each of our finger numbers.
    std::array<std::optional<std::int64_t>, 10> fingers;
};

}  // namespace plinth::host
