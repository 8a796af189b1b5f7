#pragma once

#include "engine/media/AudioClip.h"
#include "engine/scene/Event.h"
#include "framework/lifecycle/IManager.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/core/TourAudio.h"
#include "modelhouse/core/TourCover.h"
#include "modelhouse/screens/TourControls.h"
#include "modelhouse/walkthrough/TourLoading.h"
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
class IFrameworkUI;
class PlinthDataProvider;
class PlinthSceneManager;
}  // namespace plinth::inline framework

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {

class ModelhouseDPad;
class ModelhouseInteraction;
class ModelhouseNpc;

/// Whether the floors may mirror the room: on systems of level 30 and up, from the middle tier.
bool ReflectionAllowed(std::string_view operatingSystem, PlinthQualitySetting::Quality quality);

/// Runs the model house: once its loading has played the intro and added the scene of the model house's bundle, sets
/// the scene up from objects found by name, and starts the tour once a character has been chosen. It is the front to
/// the collaborators that own the intro and the load, the scene's parts, the tour's stations, its covering, its
/// controls and the campaign; screens and scene components take those they use.
class ModelhouseManager final : public IManager {
public:
    using BundleSource = TourLoading::BundleSource;

    ModelhouseManager(IUICollection& uiCollection, const PlinthDataProvider& dataProvider,
                      PlinthSceneManager& sceneManager, DiagnosticManager& diagnosticManager, IFrameworkUI& frameworkUI,
                      BundleSource bundle);
    ~ModelhouseManager() override;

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
    ModelhouseAudioController& AudioController() const { return audio.Controller(); }
    /// Where the music and the click are, for whoever is made before the model house starts.
    const TourAudio& Audio() const { return audio; }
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
    /// The intro and the load of the scene.
    TourLoading& Loading() { return loading; }
    /// The main screen and the bubbles in front of the tour.
    TourControls& Controls() { return controls; }

    /// Stands the character of that name at the start, or the first when none has it, and the others at the guides'
    /// places.
    void StartTour(std::string_view characterName = {});
    /// The device keeps the name of the character chosen under this key until the tour begins.
    static constexpr const char* PlayerPreference = "modelhouse_player";

    /// What the controls that both the character choice and the tour show report as their screen.
    ScreenType ScreenTypeOfControls() const;

    AudioClipPtr GetWalkSound() const;
    AudioClipPtr GetRunSound() const;
    AudioClipPtr GetSelectSound() const;

    IUICollection& UICollection() const { return uiCollection; }
    /// The joystick, from the start of the tour.
    Ref<ModelhouseDPad> GetDPad() const { return DPad; }

private:
    void ModelhouseSceneSetup();
    void SetState(ModelhouseState next);
    void SpawnAvatar(std::string_view characterName);
    void StandGuides();
    void OnSceneControlEvent(SceneControlEventType type);

    IUICollection& uiCollection;
    const PlinthDataProvider& LaunchOptionsProvider;
    DiagnosticManager& diagnosticManager;
    IFrameworkUI& frameworkUI;
    TourLoading loading;
    TourScene scene;
    TourStations stations{scene};
    TourCovering covering;
    TourCampaign campaign{LaunchOptionsProvider};
    TourAudio audio;
    TourControls controls{uiCollection};

    ModelhouseState State = ModelhouseState::None;
    bool VerifiedBegin = false, VerifiedFinalBegin = false;

    Ref<VideoPlayer> backgroundVimeo;
    Ref<ModelhouseDPad> DPad;
    std::vector<Ref<SceneObject>> characterObjects;
    bool tutorialShown = false;
    std::vector<Ref<ModelhouseNpc>> Npcs;
    std::vector<Ref<ModelhouseInteraction>> BeaconInteractions;
    Ref<SceneObject> chracterObjectsRoot, corvantaMetaObejct;
    Ref<Volume> globalVolume;
};

}  // namespace plinth::modelhouse
