#pragma once

#include "engine/async/TaskScope.h"
#include "engine/scene/Event.h"
#include "framework/diagnostics/AnalyticsTypes.h"
#include "framework/lifecycle/AWSPinpointSetting.h"

#include <exception>
#include <memory>
#include <optional>

namespace plinth::inline framework {

class PinpointClient;
struct PinpointEvent;

/// Sends usage events to Amazon Pinpoint, one request each. Use `Service<AWSPinpointManager>()`.
/// It is off unless the settings name the service's endpoints.
class AWSPinpointManager {
public:
    /// What stands in when the host gave no settings. The user's ids are new each time.
    static AWSPinpointSetting CreateDebugSettings();

    /// Starts a visit. Events before this are dropped.
    void Init(AWSPinpointSetting newSettings);
    /// Gives up the sends under way.
    void Release();
    bool IsSending() const { return !sends.IsIdle(); }

    const AWSPinpointSetting& Settings() const { return settings; }
    void SetSettings(AWSPinpointSetting newSettings);
    /// For developers: poses as another user, but only while the debug settings are in use.
    void SetTestHauth(std::string value);

    /// Returns at once. The user's and device's attributes go ahead of these, which must not repeat their keys.
    void RecordEvent(PinpointEventType type, ScreenType screen, const EventAttributes& attributes = {});

    /// An event could not be built or sent.
    Event<std::exception> RecordExceptionHandler;
    bool UseDebugSettings = false;

private:
    Task<> Send(std::shared_ptr<PinpointClient> sender, PinpointEvent event);
    void ReportFailure(const PinpointEvent& event, const std::exception& error);

    AWSPinpointSetting settings;
    std::shared_ptr<PinpointClient> client;
    bool released = false;
    std::string visitId;
    std::string visitStart;
    TaskScope sends;
};

/// Records an event with the running `AWSPinpointManager`.
void RecordEvent(PinpointEventType type, ScreenType screen, const EventAttributes& attributes = {});

}  // namespace plinth::inline framework
