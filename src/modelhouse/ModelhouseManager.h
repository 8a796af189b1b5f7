#pragma once

#include "engine/async/Task.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/Event.h"
#include "framework/lifecycle/IManager.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/core/TourCover.h"
#include "modelhouse/walkthrough/ISpeechBubbleFinder.h"
#include "modelhouse/walkthrough/TourScene.h"
#include "modelhouse/walkthrough/TourStations.h"

#include <functional>
#include <vector>

namespace plinth::inline engine {
class AssetBundle;
class SceneObject;
class VideoPlayer;
class Volume;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class DiagnosticManager;
class FrameTaskRunner;
class IFrameworkUI;
class PlinthDataProvider;
class PlinthSceneManager;
}  // namespace plinth::inline framework

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {

class ModelhouseAudioController;
class ModelhouseDPad;
class ModelhouseInteraction;
class ModelhouseMainUI;
class ModelhouseNpc;
class ModelhouseSpeechBubbleUI;
class SpeechBubble;

/// Whether the floors may mirror the room: on systems of level 30 and up, from the middle tier.
bool ReflectionAllowed(std::string_view operatingSystem, PlinthQualitySetting::Quality quality);

/// Runs the model house: waits for the intro video, adds the scene of the model house's bundle, sets it up from
/// objects found by name, and starts the tour once a character has been chosen. It is the front to the collaborators
/// that own the scene's parts, the tour's stations, its covering and the campaign; screens and scene components take
/// those they use.
class ModelhouseManager final : public IManager, public ISpeechBubbleFinder {
public:
    /// Gives the bundle that holds the scene, or null when there is none.
    using BundleSource = std::function<AssetBundle*()>;

    ModelhouseManager(IUICollection& uiCollection, const PlinthDataProvider& dataProvider,
                      PlinthSceneManager& sceneManager, DiagnosticManager& diagnosticManager, IFrameworkUI& frameworkUI,
                      BundleSource bundle);
    ~ModelhouseManager() override;

    /// The intro video may never play: after this, or at its error, the model house goes on without it.
    static constexpr float IntroVideoPatienceSeconds = 8;
    /// The cover stays at least this long once the scene has begun to load, however fast that is.
    static constexpr float MinimumLoadingSeconds = 4;

    void Initialize() override;
    void Begin() override;
    void FinalBegin() override;
    bool IsVerified() const override { return VerifiedBegin && VerifiedFinalBegin; }
    void Do() override;
    void LastDo() override;
    void End(bool forRelease) override;
    void FinalEnd(bool forRelease) override;
    void Release(ReleaseReason reason) override;

    ModelhouseState state() const { return State; }
    const std::string& ModelhouseId() const;
    /// The avatar, once the tour has begun.
    Ref<SceneObject> Player() const;
    /// The music and the buttons' click.
    ModelhouseAudioController& AudioController() const { return *audioController; }
    /// Where the character choice shows its characters; looked up at each call.
    Ref<SceneObject> LoginCharacterPoint() const;
    /// The templates of the characters, in the scene's order; gone once the tour has begun.
    const std::vector<Ref<SceneObject>>& CharacterObjects() const { return characterObjects; }

    /// The parts of the scene that the tour runs on.
    const TourScene& SceneParts() const { return scene; }
    /// The tour's stations and the walk between them.
    TourStations& Stations() { return stations; }
    /// What screens in front of the tour cover of it.
    TourCovering& Covering() { return covering; }
    /// The campaign of the launch options.
    const TourCampaign& Campaign() const { return campaign; }

    /// Fades the HUD's white layer in (`fadeOut`) and keeps it blocking input, or out and releases it.
    void RunWhiteFade(bool fadeOut, float duration, std::function<void()> onComplete = {});
    /// The intro video and the loading routines have done their work.
    void RemoveLoadingVimeo();
    /// Stands the character of that name at the start, or the first when none has it, and the others at the guides'
    /// places.
    void StartTour(std::string_view characterName = {});
    /// The device keeps the name of the character chosen under this key until the tour begins.
    static constexpr const char* PlayerPreference = "modelhouse_player";

    /// What the controls that both the character choice and the tour show report as their screen.
    ScreenType ScreenTypeOfControls() const;

    /// The tour's controls answer taps, or not while the joystick is held.
    void EnableUIButtons(bool enable);
    AudioClipPtr GetWalkSound() const;
    AudioClipPtr GetRunSound() const;
    AudioClipPtr GetSelectSound() const;

    /// The bubble of the beacon or guide `owner`; none before the tour or for an object without one.
    Ref<SpeechBubble> GetSpeechBubble(const SceneObject& owner) const override;
    /// Shows or hides all the bubbles at once, as the tutorial does.
    void SetVisibleSpeechBubbleUI(bool visible);
    IUICollection& UICollection() const { return uiCollection; }
    /// The joystick, from the start of the tour.
    Ref<ModelhouseDPad> GetDPad() const { return DPad; }

private:
    Task<> PlayIntroThenLoad();
    Task<> WaitForLoadFinish();
    void OnIntroStarted() { introStarted = true; }
    void OnIntroFailed(const std::string& reason);
    void OnFinishLoad() { isFinishLoad = true; }
    void OnSceneLoadFailed(const std::string& scene, const std::string& reason);
    void ModelhouseSceneSetup();
    void SetState(ModelhouseState next);
    void SpawnAvatar(std::string_view characterName);
    void StandGuides();
    void OnSceneControlEvent(SceneControlEventType type);
    void OpenSpeechBubbleUI();
    Task<> WhiteFade(bool fadeOut, float duration, std::function<void()> onComplete);
    void RemoveRunner(Ref<FrameTaskRunner>& runner, bool stop);

    IUICollection& uiCollection;
    const PlinthDataProvider& LaunchOptionsProvider;
    PlinthSceneManager& sceneManager;
    DiagnosticManager& diagnosticManager;
    IFrameworkUI& frameworkUI;
    BundleSource bundle;
    TourScene scene;
    TourStations stations{scene};
    TourCovering covering;
    TourCampaign campaign{LaunchOptionsProvider};

    ModelhouseState State = ModelhouseState::None;
    bool VerifiedBegin = false, VerifiedFinalBegin = false;
    bool introStarted = false, introFailed = false;
    bool isFinishLoad = false;
    float loadingElasedTime = 0;

    Ref<VideoPlayer> modelhouseIntro, backgroundVimeo;
    Ref<ModelhouseAudioController> audioController;
    Ref<ModelhouseMainUI> mainUI;
    Ref<ModelhouseDPad> DPad;
    std::vector<Ref<SceneObject>> characterObjects;
    bool tutorialShown = false;
    std::vector<Ref<ModelhouseNpc>> Npcs;
    std::vector<Ref<ModelhouseInteraction>> BeaconInteractions;
    Ref<ModelhouseSpeechBubbleUI> speechBubbleUI;
    Ref<SceneObject> chracterObjectsRoot, corvantaMetaObejct;
    Ref<Volume> globalVolume;
    Ref<FrameTaskRunner> VideoTask, WaitforLoadAssetTask;
};

}  // namespace plinth::modelhouse
