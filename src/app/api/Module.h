#pragma once

#include "app/api/CallbackHost.h"
#include "engine/Engine.h"
#include "engine/system/Screen.h"

namespace plinth::app {

/// A call that the module's state does not allow at this moment.
struct InvalidState : std::logic_error {
    using logic_error::logic_error;
};

/// One run of the viewer: what a `plinth_module` is. Bad arguments throw std::invalid_argument.
class Module {
public:
    /// `Repeatable` fixes the step, the date and the random seed, for scripts and tests.
    enum class Timing { Real, Repeatable };

    Module(const plinth_config& config, Timing timing);

    void RunFrame();
    void Idle(double seconds);
    /// Takes effect with the next frame.
    void Resize(const plinth_surface& surface);
    void SetBackground(bool value);
    void TurnDevice(Orientation turn);
    CallbackHost& Host() const { return *host; }

    /// From the host's pixels, which count from the top left, to the engine's.
    Vec2 ToScreen(float x, float y) const;
    void RequireNotStarted() const;
    void RequireNotInCallback() const;

private:
    template <class Action>
    void Enter(const Action& action);

    std::shared_ptr<CallbackHost> host;
    ScreenMetrics screen;
    bool started = false;
    bool entered = false;
    bool inBackground = false;
    Engine engine;
};

/// `plinth_create` with `Timing::Repeatable`. The library does not export it.
plinth_status CreateRepeatable(const plinth_config* config, plinth_module** module);

}  // namespace plinth::app
