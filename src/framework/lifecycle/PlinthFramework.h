#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/lifecycle/IDataFetcher.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/lifecycle/ManagerList.h"

#include <vector>

namespace plinth::inline framework {

class FrameTimer;
class IFrameworkUI;
class IPlinthSessionEndListener;
struct LaunchOptions;
struct MessageHandler;

/// Drives a mode scene: starts its managers and fetches its data, runs them each frame, and leaves.
class PlinthFramework : public Component, public IPlinthFramework {
public:
    /// What the scene's context owns and the framework drives, each list in its order.
    struct Participants {
        std::vector<IManager*> managers;
        std::vector<IDataFetcher*> dataFetchers;
        std::vector<IPlinthSessionEndListener*> sessionEndListeners;
    };

    void Construct(const LaunchOptions& launchOptions, IFrameworkUI& screens, Participants participants);
    void Describe(Fields& fields) override;

    bool IsInitialized() const override { return initialized; }
    int GetInstanceID() const override { return instanceId; }
    void Quit() override;

    /// Begins the managers. The loading scene calls it once `IsInitialized`.
    void Begin();
    bool Begined() const { return begined; }

    /// The seconds that this frame has taken so far; 0 before start-up is over and after a release.
    float FrameDuration() const;

    bool Paused() const { return paused; }
    /// Stops scaled time and the managers' `Do`.
    void SetPaused(bool value);

    /// Ends start-up and every manager. Only the first call counts.
    void Release(ReleaseReason reason);
    bool IsReleased() const { return released; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Task<> StartUp();
    Task<> Initialize();
    Task<bool> LoadData();
    void OpenRetryPopup(std::function<void()> goAnyway);
    void Retry();

    void OnHostMessage(const MessageHandler& message);
    void OnClickExit();
    void OnBackgroundChanged(bool inBackground);
    void OnEngineQuitting();
    void OnAnalyticsFailure(const std::exception& error);

    /// Shown while the module leaves.
    Ref<SceneObject> screenCover;
    /// Hidden once the managers are initialised.
    Ref<SceneObject> splash;

    const LaunchOptions* options = nullptr;
    IFrameworkUI* ui = nullptr;
    ManagerList managers;
    std::vector<IDataFetcher*> dataFetchers;
    std::vector<IPlinthSessionEndListener*> sessionEndListeners;

    Ref<FrameTimer> frameTimer;
    int instanceId = 0;
    Logger logger{"PlinthFramework"};
    bool initialized = false;
    bool scenePlaying = false;
    bool begined = false;
    bool paused = false;
    bool released = false;
    bool leaving = false;
    bool waitingForUser = false;
    CancellationSource startUpCancellation;
};

}  // namespace plinth::inline framework
