#include "modelhouse/ModelhouseManager.h"

#include "engine/EngineOptions.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/lifecycle/IFrameworkUI.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/util/Text.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseDPad.h"
#include "modelhouse/screens/ModelhouseInquireUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSelectCharacter.h"
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "modelhouse/walkthrough/ModelhouseNpc.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "ui/core/IUICollection.h"

namespace plinth::modelhouse {

namespace {

/// The gallery's film, silent, which loops behind the tour where the scene names no other.
constexpr const char* BackgroundVideoPath = "/custom/modelhouseIntro.mp4";
constexpr float TourFadeSeconds = 1.5f;
/// Seconds of the blends between views once the tour has faded in.
constexpr float TourBlendSeconds = 0.5f;

Ref<SceneObject> Find(std::string_view name) {
    return Service<Scenes>().Find(name);
}

SceneObject& Require(std::string_view name) {
    return TourScene::Require(name);
}

}  // namespace

bool ReflectionAllowed(std::string_view operatingSystem, PlinthQualitySetting::Quality quality) {
    constexpr int LowestSystemLevel = 30;
    const std::optional<int> level = SystemLevelOf(operatingSystem);
    return level && *level >= LowestSystemLevel && quality >= PlinthQualitySetting::Quality::Medium;
}

ModelhouseManager::ModelhouseManager(IUICollection& uiCollection, const PlinthDataProvider& dataProvider,
                                     PlinthSceneManager& sceneManager, DiagnosticManager& diagnosticManager,
                                     IFrameworkUI& frameworkUI, BundleSource bundle)
    : uiCollection(uiCollection),
      LaunchOptionsProvider(dataProvider),
      diagnosticManager(diagnosticManager),
      frameworkUI(frameworkUI),
      loading(GetLogger(), dataProvider, sceneManager, frameworkUI, std::move(bundle),
              [this] { ModelhouseSceneSetup(); }) {}

ModelhouseManager::~ModelhouseManager() = default;

const std::string& ModelhouseManager::ModelhouseId() const {
    return LaunchOptionsProvider.Options().modelhouseId;
}

Ref<SceneObject> ModelhouseManager::Player() const {
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    return player ? player->GetPlayer() : nullptr;
}

Ref<SceneObject> ModelhouseManager::LoginCharacterPoint() const {
    return Find("LoginCharacterPoint");
}

void ModelhouseManager::Initialize() {
    loading.Initialize();
    audio.Take(Require("AudioController").Require<ModelhouseAudioController>());

    tutorialShown = false;
    diagnosticManager.SetUserMetadata("mode", ToString(LaunchOptionsProvider.Options().mode));
    diagnosticManager.SetUserMetadata("ModelhouseId", ModelhouseId());
    controls.OpenMain();
}

void ModelhouseManager::Begin() {
    loading.Begin();
    VerifiedBegin = true;
}

void ModelhouseManager::FinalBegin() {
    if (!VerifiedBegin)
        return;
    if (const Ref<SceneObject> cover = Find("LoadingScreen"))
        cover->SetActive(false);
    VerifiedFinalBegin = true;
}

ScreenType ModelhouseManager::ScreenTypeOfControls() const {
    return State == ModelhouseState::CharacterSelect ? ScreenType::PLINTH_SALE3DTOUR_CHARACTER_SELECT
                                                     : ScreenType::PLINTH_SALE3DTOUR;
}

void ModelhouseManager::ModelhouseSceneSetup() {
    if (const std::vector<std::string_view> missing = TourScene::MissingSceneParts(); !missing.empty()) {
        GetLogger().WriteError("The model house's scene \"{}\" cannot be toured without {}", ModelhouseId(),
                               fmt::format("{}", fmt::join(missing, ", ")));
        frameworkUI.OpenErrorExit();
        return;
    }
    scene.TakePlayerController()->Begin();
    Require("LightMappedPrefabs").SetActive(false);
    Dispatcher::Get<MessageLoadingComplete>().Dispatch();

    backgroundVimeo = Require("[BackgroundVimeo]").Require<VideoPlayer>();
    if (backgroundVimeo->url.empty())
        backgroundVimeo->url = Settings::Current().Text("hosts.media") + BackgroundVideoPath;
    const Ref<ModelhouseCameraController> rig = scene.TakeCameraRig();
    if (rig)
        rig->Begin();
    covering.Take(scene.ModelhouseCamera(), rig ? &rig->Object() : nullptr);
    stations.Begin();
    ModelhouseEventHelper::Events().OnSceneControlEvent.Add(this, &ModelhouseManager::OnSceneControlEvent);
    if (const Ref<SceneObject> beacons = Find("BeaconInteractionsRoot")) {
        BeaconInteractions = beacons->GetComponentsInChildren<ModelhouseInteraction>();
        for (const Ref<ModelhouseInteraction>& beacon : BeaconInteractions)
            beacon->RegisterEvent();
    }

    chracterObjectsRoot = Require("CharacterObjectsRoot");
    characterObjects = chracterObjectsRoot->Children();
    if (const Ref<SceneObject> spawnPoints = Find("NPCSpawnPoints"))
        Npcs = spawnPoints->GetComponentsInChildren<ModelhouseNpc>();

    globalVolume = Require("GlobalVolume").Require<Volume>();
    globalVolume->SetEnabled(false);
    if ((corvantaMetaObejct = Find("CorvantaMeta")))
        corvantaMetaObejct->SetActive(false);
    // The floors mirror nothing during the character choice.
    covering.CoverTour({.reflection = true});

    uiCollection.Open<ModelhouseSelectCharacter>();
    SetState(ModelhouseState::CharacterSelect);
    EventAttributes code;
    campaign.AddCampaignCode(code);
    RecordTourEvent(PinpointEventType::HS_SCREEN_VIEW, ScreenType::PLINTH_SALE3DTOUR_MAIN, {}, code,
                    TourAdName::Complex);
}

void ModelhouseManager::SetState(ModelhouseState next) {
    ModelhouseEventHelper::ChangeState(State, next);
    State = next;
}

void ModelhouseManager::SpawnAvatar(std::string_view characterName) {
    // The choice is told here directly; what it left on the device is not wanted once the tour has begun.
    Service<Preferences>().DeleteKey(PlayerPreference);
    const auto chosen = std::ranges::find(characterObjects, characterName, &SceneObject::Name);
    SceneObject& character = *(chosen == characterObjects.end() ? characterObjects.at(0) : *chosen);
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    player->SetPlayer(character);
    const SceneObject& start = Require("PointRoot/StartCharacterPoint");
    player->SetPlayerPosition(start.Position());
    player->SetPlayerRotation(start.Rotation());
    const Ref<ModelhousePlayer> avatar = player->Avatar();
    if (const Ref<ModelhouseCameraController> rig = scene.GetCameraController())
        rig->SetPlayer(avatar->Object());
    avatar->agent()->SetEnabled(true);
    DPad = uiCollection.Open<ModelhouseDPad>(ModelhouseDPad::ModelhouseDPadParam{player});
}

void ModelhouseManager::StartTour(std::string_view characterName) {
    if (globalVolume)
        globalVolume->SetEnabled(true);
    if (corvantaMetaObejct)
        corvantaMetaObejct->SetActive(true);
    if (backgroundVimeo)
        backgroundVimeo->Play();

    SpawnAvatar(characterName);
    SetState(ModelhouseState::MetaMain);
    StandGuides();
    for (const Ref<SceneObject>& character : chracterObjectsRoot->Children())
        Destroy(character);
    characterObjects.clear();

    controls.MainUI()->ShowMain(true);
    controls.OpenSpeechBubbleUI(BeaconInteractions, Npcs);
    if (!std::exchange(tutorialShown, true))
        controls.MainUI()->ShowTutorial();
    RecordTourEvent(PinpointEventType::HS_SCREEN_VIEW, ScreenType::PLINTH_SALE3DTOUR, {});
    covering.ShowTourReflection(
        ReflectionAllowed(Engine::Current().Options().device.operatingSystem, Service<PlinthQualitySetting>().quality));
    controls.RunWhiteFade(false, TourFadeSeconds, [rig = scene.GetCameraController()] {
        if (rig)
            rig->SetCameraBlendDuration(TourBlendSeconds);
    });
}

void ModelhouseManager::Do() {
    if (const Ref<ModelhousePlayerController> player = scene.GetPlayerController())
        player->Do();
}

void ModelhouseManager::LastDo() {
    if (const Ref<ModelhousePlayerController> player = scene.GetPlayerController())
        player->LastDo();
}

// The gallery's scene has no door of its own that opens, so only the form has something to do.
void ModelhouseManager::OnSceneControlEvent(SceneControlEventType type) {
    if (type != SceneControlEventType::OpenInqurieUI)
        return;
    if (DPad)
        DPad->OnReleaseDPadEvent();
    uiCollection.Open<ModelhouseInquireUI>();
}

AudioClipPtr ModelhouseManager::GetWalkSound() const {
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    return player ? player->WalkSound() : nullptr;
}

AudioClipPtr ModelhouseManager::GetRunSound() const {
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    return player ? player->RunSound() : nullptr;
}

AudioClipPtr ModelhouseManager::GetSelectSound() const {
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    return player ? player->SelectSound() : nullptr;
}

// Each guide is one of the characters not chosen, in random order; spawn points beyond them stay empty.
void ModelhouseManager::StandGuides() {
    std::vector<Ref<SceneObject>> others;
    for (const Ref<SceneObject>& character : characterObjects)
        if (character->Name() != scene.GetPlayerController()->ModelTemplateName())
            others.push_back(character);
    for (int i = int(others.size()) - 1; i > 0; --i)
        std::swap(others[i], others[Random::Range(0, i + 1)]);

    for (std::size_t i = 0; i < Npcs.size() && i < others.size(); ++i) {
        ModelhouseNpc& npc = *Npcs[i];
        SceneObject& guide = Instantiate(*others[i], npc.Object());
        guide.SetName(others[i]->Name());
        guide.SetLocalScale(Vec3(1));
        guide.SetLocalPosition({});
        guide.SetRotation(npc.lookTransform ? npc.lookTransform->Rotation() : npc.Object().Rotation());
        if (const Ref<NavMeshAgent> agent = guide.GetComponent<NavMeshAgent>())
            agent->SetEnabled(false);
    }
}

void ModelhouseManager::End(bool) {
    loading.End();
    stations.End();
    ModelhouseEventHelper::Events().OnSceneControlEvent.Remove(this, &ModelhouseManager::OnSceneControlEvent);
    for (const Ref<ModelhouseInteraction>& beacon : BeaconInteractions)
        if (beacon)
            beacon->UnregisterEvent();
    BeaconInteractions.clear();
    covering.CoverTour({.reflection = true});
}

void ModelhouseManager::FinalEnd(bool) {
    diagnosticManager.SetUserMetadata("mode", "");
    diagnosticManager.SetUserMetadata("ModelhouseId", "");
}

// No avatar exists when the user leaves from the character choice.
void ModelhouseManager::Release(ReleaseReason) {
    // The joystick lets go while the avatar and the manager are still there.
    if (DPad)
        DPad->SetEnabled(false);
    if (const Ref<ModelhousePlayerController> player = scene.GetPlayerController())
        player->End();
    loading.Release();
}

}  // namespace plinth::modelhouse
