/*
 * Hands control back to the host: it empties both message channels, waits briefly for the
 * analytics and error senders, then asks the engine to unload and sets up the screen for the host.
 */
#include "framework/lifecycle/ExitApp.h"

#include "engine/async/Waits.h"
#include "engine/system/Host.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/messaging/Dispatcher.h"
#include "framework/messaging/HostMessageManager.h"

namespace plinth::inline framework {

namespace {

// Transfers end with the engine, so the session's last events get a moment to arrive.
constexpr double MaxFlushSeconds = 0.5;

Task<> Leave() {
    // The deadline caps the wait: if a sender is still busy after half a second, leaving goes on
    // regardless.
    const double deadline = Time::Real() + MaxFlushSeconds;
    while ((Service<AWSPinpointManager>().IsSending() || Service<ErrorReporter>().IsSending()) &&
           Time::Real() < deadline)
        co_await NextFrame();

    Engine::Current().RequestUnload();
    Screen::SetOrientation(Orientation::Portrait);
    Host().OnWillUnload();
    Host().SetStatusBarVisible(true);
}

}  // namespace

void ExitApp::Start() {
    HostMessageManager::Instance().Clear();
    Dispatcher::Clear();
    StartRoutine(Leave());
}

}  // namespace plinth::inline framework
