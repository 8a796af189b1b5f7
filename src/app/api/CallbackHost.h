#pragma once

#include "engine/system/Host.h"

#include <optional>
#include <plinth/plinth.h>

namespace plinth::app {

plinth_orientation ToApi(Orientation orientation);
plinth_orientation_request ToApi(const OrientationRequest& request);

/// The engine's host, in terms of the embedding API's callbacks.
class CallbackHost final : public IHost {
public:
    explicit CallbackHost(const plinth_callbacks& callbacks) : callbacks(callbacks) {}

    void OnMessage(const std::string& message) override { Call(callbacks.message, message.c_str()); }
    void OnWillLoad() override { Call(callbacks.will_load); }
    void OnWillUnload() override { Call(callbacks.will_unload); }
    void OnBroadcast(const std::string& action, const Extras& extras) override;
    void SetStatusBarVisible(bool visible) override;
    void SetStatusBarIconsDark(bool dark) override { Call(callbacks.status_bar, dark); }
    void SetOrientation(Orientation orientation) override;
    void OnOrientationRequest(const OrientationRequest& request) override;
    /// Only notes the code: `ReportQuit` tells the host, once the frame is over.
    void Quit(int code) override { exitCode = exitCode.value_or(code); }

    using OrientationListener = void (*)(void* user, const plinth_orientation_request* request);
    void SetOrientationListener(OrientationListener listener) { orientationListener = listener; }

    void SetKeyboardWanted(bool wanted);
    /// Tells the host, once, if the run is to end.
    void ReportQuit();
    bool HasQuit() const { return quitReported; }

private:
    template <class... Args>
    void Call(void (*callback)(void*, Args...), Args... args) const {
        if (callback)
            callback(callbacks.user, args...);
    }

    plinth_callbacks callbacks;
    OrientationListener orientationListener = nullptr;
    std::optional<int> exitCode;
    bool quitReported = false;
    bool keyboardWanted = false;
};

}  // namespace plinth::app
