#pragma once

#include "engine/async/Task.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/Event.h"
#include "framework/diagnostics/AnalyticsTypes.h"
#include "framework/lifecycle/IManager.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/core/TourCover.h"
#include "modelhouse/walkthrough/ISpeechBubbleFinder.h"

#include <functional>
#include <vector>

namespace plinth::inline engine {
class AssetBundle;
class Camera;
class SceneObject;
class VideoPlayer;
class PlanarReflection;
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
class ModelhouseCameraController;
class ModelhouseDPad;
class ModelhouseGalleryLoader;
class ModelhouseInteraction;
class ModelhouseMainUI;
class ModelhouseNpc;
class ModelhousePlayerController;
class ModelhouseSpeechBubbleUI;
class SpeechBubble;
class ModelhouseZone;
class ModelhouseZoneSpot;

/// Whether the floors may mirror the room: on systems of level 30 and up, from the middle tier.
bool ReflectionAllowed(std::string_view operatingSystem, PlinthQualitySetting::Quality quality);

/// Runs the model house: waits for the intro video, adds the scene of the model house's bundle, sets it up from
/// objects found by name, and starts the tour once a character has been chosen. Screens and scene components reach
/// the scene's parts through it.
class ModelhouseManager final : public IManager, public ITourCovering, public ISpeechBubbleFinder {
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
    /// The launch option as a number; 0 when it is absent or no number.
    int CampaignId() const;
    const std::string& MktSource() const;
    /// The avatar, once the tour has begun.
    Ref<SceneObject> Player() const;
    Ref<Camera> ModelhouseCamera() const { return MainCamera; }
    /// The music and the buttons' click.
    ModelhouseAudioController& AudioController() const { return *audioController; }
    /// Where the character choice shows its characters; looked up at each call.
    Ref<SceneObject> LoginCharacterPoint() const;

    /// The templates of the characters, in the scene's order; gone once the tour has begun.
    std::vector<Ref<SceneObject>> characterObjects;
    /// Loads the photos of the resort's areas; from the scene's "GalleryLoader", where it has one.
    Ref<ModelhouseGalleryLoader> galleryLoader;

    /// Fades the HUD's white layer in (`fadeOut`) and keeps it blocking input, or out and releases it.
    void RunWhiteFade(bool fadeOut, float duration, std::function<void()> onComplete = {});
    /// The intro video and the loading routines have done their work.
    void RemoveLoadingVimeo();
    /// Stands the character of that name at the start, or the first when none has it, and the others at the guides'
    /// places.
    void StartTour(std::string_view characterName = {});
    /// The device keeps the name of the character chosen under this key until the tour begins.
    static constexpr const char* PlayerPreference = "modelhouse_player";

    /// Adds the campaign as "ad_code", unless the host's analytics settings name one, which every event then carries.
    void AddCampaignCode(EventAttributes& attributes) const;
    /// What the controls that both the character choice and the tour show report as their screen.
    ScreenType ScreenTypeOfControls() const;
    /// Switches the scene's depth of field, behind full-screen popups.
    void SetEnableDOF(bool enable);
    /// Switches the floors' mirror image, where the scene has one.
    void ShowReflection(bool show);
    /// Covers the parts of the tour that `parts` names, for a screen or page in front of it.
    void CoverTour(const TourCover& parts) override;
    /// Gives back what `parts` names; the tour's camera only where `CoverTour` stopped it, and the floors' mirror only
    /// where the device affords it.
    void UncoverTour(const TourCover& parts) override;

    Ref<ModelhousePlayerController> GetPlayerController() const { return PlayerController; }
    Ref<ModelhouseCameraController> GetCameraController() const { return CameraController; }
    /// The spot of the zone the avatar entered last, or none.
    Ref<ModelhouseZoneSpot> CurrentZoneSpot() const { return ZoneSpot; }
    /// The tour's stations, in order.
    const std::vector<Ref<ModelhouseZoneSpot>>& GetZoneSpots() const { return ZoneSpots; }
    /// The station before `spot`, or none at the first unless the tour loops; none for a spot not on the tour.
    Ref<ModelhouseZoneSpot> GetPrevZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const;
    Ref<ModelhouseZoneSpot> GetNextZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const;
    Ref<ModelhouseZoneSpot> GetZoneSpot(std::string_view name) const;
    bool IsCurrentZone(const ModelhouseZoneSpot& spot) const;
    /// The avatar walks there and then faces the way the spot does: the one walk of the HUD and the zone screens.
    void PlayerMoveToZoneSpot(const Ref<ModelhouseZoneSpot>& spot);
    /// The spot of the zone left, and of the one entered; either may be none. Raised at every entry.
    Event<Ref<ModelhouseZoneSpot>, Ref<ModelhouseZoneSpot>> OnChangeZone;

    /// The tour's controls answer taps, or not while the joystick is held.
    void EnableUIButtons(bool enable);
    AudioClipPtr GetWalkSound() const;
    AudioClipPtr GetRunSound() const;
    AudioClipPtr GetSelectSound() const;

    /// The beacons of the scene, from its set-up.
    const std::vector<Ref<ModelhouseInteraction>>& GetBeaconInteractions() const { return BeaconInteractions; }
    /// Turns the avatar about the upright to face `target`.
    void PlayerLookAtObject(const SceneObject& target);
    /// The bubble of the beacon or guide `owner`; none before the tour or for an object without one.
    Ref<SpeechBubble> GetSpeechBubble(const SceneObject& owner) const override;
    /// Shows or hides all the bubbles at once, as the tutorial does.
    void SetVisibleSpeechBubbleUI(bool visible);
    IUICollection& UICollection() const { return uiCollection; }

    /// The joystick, from the start of the tour.
    Ref<ModelhouseDPad> DPad;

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
    void OnEnterZone(const Ref<ModelhouseZone>& zone);
    void OnSceneControlEvent(SceneControlEventType type);
    void OpenSpeechBubbleUI();
    void SetBrainEnabled(bool enabled);
    Task<> WhiteFade(bool fadeOut, float duration, std::function<void()> onComplete);
    void RemoveRunner(Ref<FrameTaskRunner>& runner, bool stop);

    IUICollection& uiCollection;
    const PlinthDataProvider& LaunchOptionsProvider;
    PlinthSceneManager& sceneManager;
    DiagnosticManager& diagnosticManager;
    IFrameworkUI& frameworkUI;
    BundleSource bundle;

    ModelhouseState State = ModelhouseState::None;
    bool VerifiedBegin = false, VerifiedFinalBegin = false;
    bool introStarted = false, introFailed = false;
    bool isFinishLoad = false;
    float loadingElasedTime = 0;

    Ref<VideoPlayer> modelhouseIntro, backgroundVimeo;
    Ref<ModelhouseAudioController> audioController;
    Ref<ModelhouseMainUI> mainUI;
    Ref<ModelhousePlayerController> PlayerController;
    Ref<Camera> MainCamera;
    Ref<ModelhouseCameraController> CameraController;
    std::vector<Ref<ModelhouseZoneSpot>> ZoneSpots;
    Ref<ModelhouseZoneSpot> ZoneSpot;
    bool tutorialShown = false;
    std::vector<Ref<ModelhouseNpc>> Npcs;
    std::vector<Ref<ModelhouseInteraction>> BeaconInteractions;
    Ref<ModelhouseSpeechBubbleUI> speechBubbleUI;
    Ref<SceneObject> chracterObjectsRoot, corvantaMetaObejct;
    Ref<Volume> globalVolume;
    Ref<PlanarReflection> planarReflectionRenderer;
    /// Whether the tour lets the floors mirror the room on this device, which a screen's cover only suspends.
    bool tourReflects = false;
    /// The tour's camera while a cover keeps it from drawing.
    Ref<Camera> coveredCamera;
    Ref<FrameTaskRunner> VideoTask, WaitforLoadAssetTask;
};

}  // namespace plinth::modelhouse
