#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

namespace plinth::danji {

/// What the launch intent asks to be framed, and where faults are to be told.
struct SnapshotOrder {
    std::string Stage, DanjiId, Dong, Ho;
    /// A chat webhook. It is a secret, and must not be logged.
    std::string SlackUrl;
};

/// Serves an automation that takes pictures of listings: opens the complex, has the unit framed and broadcasts that it
/// is ready. An error on the way ends the app once a report of it has been posted to the webhook; while none can be,
/// the run goes on.
class StackBrowserSnapshot : public Component {
public:
    static constexpr const char* ReadyAction = "com.hestara.plinth.ReadyForSnapshot";

    void Construct(SnapshotOrder value) { order = std::move(value); }

private:
    void Start() override;
    void Update() override;

    Task<> OpenComplex();
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState state);
    Task<> RequestSnapshot();
    void OnReadySnapshot();
    void LogCaught(LogLevel level, std::string_view text);
    Task<> SendSlackMessageAndQuit(std::string message);

    SnapshotOrder order;
    /// The run has ended in an error; the app quits on the next frame.
    bool WaitQuit = false;
};

}  // namespace plinth::danji
