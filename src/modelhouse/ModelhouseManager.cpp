#include "modelhouse/ModelhouseManager.h"

#include "engine/EngineOptions.h"
#include "engine/async/Waits.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/PlanarReflection.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/lifecycle/IFrameworkUI.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/util/FrameTaskRunner.h"
#include "framework/util/Text.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseDPad.h"
#include "modelhouse/screens/ModelhouseInquireUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSelectCharacter.h"
#include "modelhouse/screens/ModelhouseSpeechBubbleUI.h"
#include "modelhouse/viewers/ModelhouseGalleryLoader.h"
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "modelhouse/walkthrough/ModelhouseNpc.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "ui/core/IUICollection.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* IntroVideoPath = "/custom/modelhouseIntro.mp4";
/// The gallery's film, silent, which loops behind the tour where the scene names no other.
constexpr const char* BackgroundVideoPath = "/custom/modelhouseIntro.mp4";
constexpr float IntroSettleSeconds = 1;
constexpr float TourFadeSeconds = 1.5f;
/// Seconds of the blends between views once the tour has faded in.
constexpr float TourBlendSeconds = 0.5f;

Ref<SceneObject> Find(std::string_view name) {
    return Service<Scenes>().Find(name);
}

SceneObject& Require(std::string_view name) {
    const Ref<SceneObject> found = Find(name);
    if (!found)
        throw MissingReference(fmt::format("The model house has no object \"{}\"", name));
    return *found;
}

template <class Part = void>
bool Holds(std::string_view name) {
    const Ref<SceneObject> found = Find(name);
    if constexpr (std::is_void_v<Part>)
        return bool(found);
    else
        return found && found->GetComponent<Part>();
}

// A bundle comes from outside: the scene is checked for all that the set-up, the character choice and the start of the
// tour take from it before anything is done with it, the references that they follow included, so that none of them
// can fail halfway.
std::vector<std::string_view> MissingSceneParts() {
    const Ref<SceneObject> characters = Find("CharacterObjectsRoot");
    const Ref<SceneObject> rig = Find("ModelhouseCameraController");
    const Ref<ModelhouseCameraController> rigController =
        rig ? rig->GetComponent<ModelhouseCameraController>() : nullptr;
    const std::pair<std::string_view, bool> required[] = {
        {"ModelhousePlayerController", Holds<ModelhousePlayerController>("ModelhousePlayerController")},
        {"LightMappedPrefabs", Holds("LightMappedPrefabs")},
        {"ModelhouseCameraController", Holds<Camera>("ModelhouseCameraController") && rigController},
        // The camera that follows the avatar once the tour begins.
        {"ModelhouseCameraController.mainCamera", !rigController || rigController->mainCamera},
        {"ZoneSpotRoot", Holds("ZoneSpotRoot")},
        {"CharacterObjectsRoot", characters && characters->ChildCount() > 0},
        {"GlobalVolume", Holds<Volume>("GlobalVolume")},
        {"PointRoot/StartCharacterPoint", Holds("PointRoot/StartCharacterPoint")},
        {"LoginCharacterPoint", Holds("LoginCharacterPoint")},
    };
    std::vector<std::string_view> missing;
    for (const auto& [name, present] : required)
        if (!present)
            missing.push_back(name);
    return missing;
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
      sceneManager(sceneManager),
      diagnosticManager(diagnosticManager),
      frameworkUI(frameworkUI),
      bundle(std::move(bundle)) {}

ModelhouseManager::~ModelhouseManager() = default;

const std::string& ModelhouseManager::ModelhouseId() const {
    return LaunchOptionsProvider.Options().modelhouseId;
}

int ModelhouseManager::CampaignId() const {
    return ParseNumber<std::int32_t>(LaunchOptionsProvider.Options().campaignId).value_or(0);
}

const std::string& ModelhouseManager::MktSource() const {
    return LaunchOptionsProvider.Options().mktSource;
}

Ref<SceneObject> ModelhouseManager::Player() const {
    return PlayerController ? PlayerController->GetPlayer() : nullptr;
}

Ref<SceneObject> ModelhouseManager::LoginCharacterPoint() const {
    return Find("LoginCharacterPoint");
}

void ModelhouseManager::Initialize() {
    modelhouseIntro = Require("[ModelhouseIntro]").Require<VideoPlayer>();
    if (modelhouseIntro->url.empty())
        modelhouseIntro->url = Settings::Current().Text("hosts.media") + IntroVideoPath;
    modelhouseIntro->prepared.Add(this, [] { UiHelper::State().StartIntroVideo(); });
    audioController = Require("AudioController").Require<ModelhouseAudioController>();

    tutorialShown = false;
    diagnosticManager.SetUserMetadata("mode", ToString(LaunchOptionsProvider.Options().mode));
    diagnosticManager.SetUserMetadata("ModelhouseId", ModelhouseId());
    mainUI = uiCollection.Open<ModelhouseMainUI>();
}

void ModelhouseManager::Begin() {
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Add(this, &ModelhouseManager::OnFinishLoad);
    sceneManager.failed.Add(this, &ModelhouseManager::OnSceneLoadFailed);
    VideoTask = FrameTaskRunner::CreateNew("[VideoTask]", true, {[this] { return PlayIntroThenLoad(); }});
    VerifiedBegin = true;
}

void ModelhouseManager::FinalBegin() {
    if (!VerifiedBegin)
        return;
    if (const Ref<SceneObject> cover = Find("LoadingScreen"))
        cover->SetActive(false);
    VerifiedFinalBegin = true;
}

Task<> ModelhouseManager::PlayIntroThenLoad() {
    modelhouseIntro->started.Add(this, &ModelhouseManager::OnIntroStarted);
    modelhouseIntro->failed.Add(this, &ModelhouseManager::OnIntroFailed);
    modelhouseIntro->Play();
    const Ref<VideoPlayer> intro = modelhouseIntro;
    const double since = Time::Unscaled();
    co_await WaitUntil(
        [&] { return !intro || introStarted || introFailed || Time::Unscaled() - since > IntroVideoPatienceSeconds; });
    if (!introStarted)
        GetLogger().WriteWarning("The intro video does not play; the model house goes on without it");
    co_await Delay(IntroSettleSeconds);

    WaitforLoadAssetTask =
        FrameTaskRunner::CreateNew("[WaitForLoadFinish]", true, {[this] { return WaitForLoadFinish(); }});
    if (AssetBundle* scenes = bundle())
        sceneManager.LoadSceneFromAssetBundle(*scenes, ModelhouseId());
    else
        OnSceneLoadFailed(ModelhouseId(), "its bundle is not there");
}

Task<> ModelhouseManager::WaitForLoadFinish() {
    loadingElasedTime = 0;
    while (loadingElasedTime < MinimumLoadingSeconds || !isFinishLoad) {
        loadingElasedTime += Time::Delta();
        co_await NextFrame();
    }
    ModelhouseSceneSetup();
}

void ModelhouseManager::OnIntroFailed(const std::string& reason) {
    GetLogger().WriteWarning("The intro video failed: {}", reason);
    introFailed = true;
}

void ModelhouseManager::AddCampaignCode(EventAttributes& attributes) const {
    if (Service<AWSPinpointManager>().Settings().campaignId.empty())
        attributes.emplace_back("ad_code", std::to_string(CampaignId()));
}

ScreenType ModelhouseManager::ScreenTypeOfControls() const {
    return State == ModelhouseState::CharacterSelect ? ScreenType::PLINTH_SALE3DTOUR_CHARACTER_SELECT
                                                     : ScreenType::PLINTH_SALE3DTOUR;
}

void ModelhouseManager::SetEnableDOF(bool enable) {
    const Ref<SceneObject> volume = Find("GlobalVolume");
    const Ref<Volume> component = volume ? volume->GetComponent<Volume>() : nullptr;
    if (component && component->profile && component->profile->depthOfField)
        component->profile->depthOfField->active = enable;
}

void ModelhouseManager::ShowReflection(bool show) {
    if (!planarReflectionRenderer)
        planarReflectionRenderer = Service<Scenes>().FindComponent<PlanarReflection>(Inactive::Include);
    if (planarReflectionRenderer)
        planarReflectionRenderer->SetEnabled(show);
}

void ModelhouseManager::OnSceneLoadFailed(const std::string& scene, const std::string& reason) {
    GetLogger().WriteError("The model house's scene \"{}\" did not load: {}", scene, reason);
    frameworkUI.OpenErrorExit();
}

void ModelhouseManager::ModelhouseSceneSetup() {
    if (const std::vector<std::string_view> missing = MissingSceneParts(); !missing.empty()) {
        GetLogger().WriteError("The model house's scene \"{}\" cannot be toured without {}", ModelhouseId(),
                               fmt::format("{}", fmt::join(missing, ", ")));
        frameworkUI.OpenErrorExit();
        return;
    }
    PlayerController = Require("ModelhousePlayerController").GetComponent<ModelhousePlayerController>();
    PlayerController->Begin();
    Require("LightMappedPrefabs").SetActive(false);
    Dispatcher::Get<MessageLoadingComplete>().Dispatch();

    backgroundVimeo = Require("[BackgroundVimeo]").Require<VideoPlayer>();
    if (backgroundVimeo->url.empty())
        backgroundVimeo->url = Settings::Current().Text("hosts.media") + BackgroundVideoPath;
    SceneObject& rig = Require("ModelhouseCameraController");
    MainCamera = rig.Require<Camera>();
    if ((CameraController = rig.GetComponent<ModelhouseCameraController>()))
        CameraController->Begin();
    ZoneSpots = Require("ZoneSpotRoot").GetComponentsInChildren<ModelhouseZoneSpot>();
    ModelhouseEventHelper& hub = ModelhouseEventHelper::Events();
    hub.OnEnterZone.Add(this, &ModelhouseManager::OnEnterZone);
    hub.OnSceneControlEvent.Add(this, &ModelhouseManager::OnSceneControlEvent);
    if (const Ref<SceneObject> beacons = Find("BeaconInteractionsRoot")) {
        BeaconInteractions = beacons->GetComponentsInChildren<ModelhouseInteraction>();
        for (const Ref<ModelhouseInteraction>& beacon : BeaconInteractions)
            beacon->RegisterEvent();
    }

    chracterObjectsRoot = Require("CharacterObjectsRoot");
    characterObjects = chracterObjectsRoot->Children();
    if (const Ref<SceneObject> spawnPoints = Find("NPCSpawnPoints"))
        Npcs = spawnPoints->GetComponentsInChildren<ModelhouseNpc>();

    if (const Ref<SceneObject> loader = Find("GalleryLoader"))
        if ((galleryLoader = loader->GetComponent<ModelhouseGalleryLoader>()))
            galleryLoader->Construct(LaunchOptionsProvider);
    globalVolume = Require("GlobalVolume").Require<Volume>();
    globalVolume->SetEnabled(false);
    if ((corvantaMetaObejct = Find("CorvantaMeta")))
        corvantaMetaObejct->SetActive(false);
    ShowReflection(false);

    uiCollection.Open<ModelhouseSelectCharacter>();
    SetState(ModelhouseState::CharacterSelect);
    EventAttributes attributes{{"ad_name", "코르반타본동주상복합"}};
    AddCampaignCode(attributes);
    RecordEvent(PinpointEventType::HS_SCREEN_VIEW, ScreenType::PLINTH_SALE3DTOUR_MAIN, attributes);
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
    PlayerController->SetPlayer(character);
    const SceneObject& start = Require("PointRoot/StartCharacterPoint");
    PlayerController->SetPlayerPosition(start.Position());
    PlayerController->SetPlayerRotation(start.Rotation());
    const Ref<ModelhousePlayer> avatar = PlayerController->Avatar();
    if (CameraController)
        CameraController->SetPlayer(avatar->Object());
    avatar->agent()->SetEnabled(true);
    DPad = uiCollection.Open<ModelhouseDPad>(ModelhouseDPad::ModelhouseDPadParam{PlayerController});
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

    mainUI->ShowMain(true);
    OpenSpeechBubbleUI();
    if (!std::exchange(tutorialShown, true))
        mainUI->ShowTutorial();
    RecordTourEvent(PinpointEventType::HS_SCREEN_VIEW, ScreenType::PLINTH_SALE3DTOUR, {});
    tourReflects =
        ReflectionAllowed(Engine::Current().Options().device.operatingSystem, Service<PlinthQualitySetting>().quality);
    ShowReflection(tourReflects);
    RunWhiteFade(false, TourFadeSeconds, [rig = CameraController] {
        if (rig)
            rig->SetCameraBlendDuration(TourBlendSeconds);
    });
}

void ModelhouseManager::Do() {
    if (PlayerController)
        PlayerController->Do();
}

void ModelhouseManager::LastDo() {
    if (PlayerController)
        PlayerController->LastDo();
}

void ModelhouseManager::OnEnterZone(const Ref<ModelhouseZone>& zone) {
    const Ref<ModelhouseZoneSpot> previous = std::exchange(ZoneSpot, zone ? GetZoneSpot(zone->ZoneName()) : nullptr);
    OnChangeZone.Raise(previous, ZoneSpot);
}

// The gallery's scene has no door of its own that opens, so only the form has something to do.
void ModelhouseManager::OnSceneControlEvent(SceneControlEventType type) {
    if (type != SceneControlEventType::OpenInqurieUI)
        return;
    if (DPad)
        DPad->OnReleaseDPadEvent();
    uiCollection.Open<ModelhouseInquireUI>();
}

Ref<ModelhouseZoneSpot> ModelhouseManager::GetZoneSpot(std::string_view name) const {
    const auto found =
        std::ranges::find_if(ZoneSpots, [&](const auto& spot) { return spot && spot->ZoneName() == name; });
    return found == ZoneSpots.end() ? nullptr : *found;
}

bool ModelhouseManager::IsCurrentZone(const ModelhouseZoneSpot& spot) const {
    return ZoneSpot && ZoneSpot->ZoneName() == spot.ZoneName();
}

Ref<ModelhouseZoneSpot> ModelhouseManager::GetPrevZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const {
    const auto found = std::ranges::find(ZoneSpots, spot);
    if (!spot || found == ZoneSpots.end() || (found == ZoneSpots.begin() && !isLoop))
        return nullptr;
    return found == ZoneSpots.begin() ? ZoneSpots.back() : *std::prev(found);
}

Ref<ModelhouseZoneSpot> ModelhouseManager::GetNextZoneSpot(const Ref<ModelhouseZoneSpot>& spot, bool isLoop) const {
    const auto found = std::ranges::find(ZoneSpots, spot);
    if (!spot || found == ZoneSpots.end() || (std::next(found) == ZoneSpots.end() && !isLoop))
        return nullptr;
    return std::next(found) == ZoneSpots.end() ? ZoneSpots.front() : *std::next(found);
}

void ModelhouseManager::PlayerMoveToZoneSpot(const Ref<ModelhouseZoneSpot>& spot) {
    if (!PlayerController || !spot)
        return;
    PlayerController->AutoMove(spot->Object().Position(), false);
    PlayerController->SetPlayerIdleDrection(spot->Object().Forward());
}

void ModelhouseManager::EnableUIButtons(bool enable) {
    if (mainUI)
        mainUI->EnableInteraction(enable);
    if (speechBubbleUI)
        speechBubbleUI->EnableInteraction(enable);
}

void ModelhouseManager::PlayerLookAtObject(const SceneObject& target) {
    const Ref<ModelhousePlayer> avatar = PlayerController ? PlayerController->Avatar() : nullptr;
    if (!avatar)
        return;
    Vec3 toward = target.Position() - avatar->GetPosition();
    toward.y = 0;
    if (Length(toward) > 1e-4f)
        avatar->SetRotation(LookRotation(Normalized(toward)));
}

void ModelhouseManager::OpenSpeechBubbleUI() {
    ModelhouseSpeechBubbleUI::ModelhouseSpeechBubbleUIParam bubbles;
    for (const Ref<ModelhouseInteraction>& beacon : BeaconInteractions)
        bubbles.beaconBubbleDatas.push_back(
            {.transform = beacon->BeaconTransform(),
             .speechString = GetStringByKey("$str_Modelhouse_" + beacon->Object().Name()),
             .onClick = [beacon] {
                 if (beacon)
                     beacon->OnUIClick();
             }});
    for (const Ref<ModelhouseNpc>& npc : Npcs)
        bubbles.npcBubbleDatas.push_back(
            {.transform = npc->beaconPoint, .speechString = npc->Object().Name(), .onClick = [npc] {
                 if (npc)
                     npc->Unfold();
             }});
    speechBubbleUI = uiCollection.Open<ModelhouseSpeechBubbleUI>(std::move(bubbles));
    for (const Ref<ModelhouseNpc>& npc : Npcs)
        npc->ShowSpeechBubble(false);
}

Ref<SpeechBubble> ModelhouseManager::GetSpeechBubble(const SceneObject& owner) const {
    return speechBubbleUI ? speechBubbleUI->GetSpeechBubble(owner) : nullptr;
}

void ModelhouseManager::SetVisibleSpeechBubbleUI(bool visible) {
    if (speechBubbleUI)
        speechBubbleUI->SetVisible(visible);
}

void ModelhouseManager::CoverTour(const TourCover& parts) {
    if (parts.hud)
        Dispatcher::Get<MessageUIHide>().Dispatch(true);
    if (parts.depthOfField)
        SetEnableDOF(true);
    if (parts.reflection)
        ShowReflection(false);
    if (parts.tourCamera && MainCamera && MainCamera->Enabled()) {
        coveredCamera = MainCamera;
        MainCamera->SetEnabled(false);
    }
    if (parts.cameraBrain)
        SetBrainEnabled(false);
}

void ModelhouseManager::UncoverTour(const TourCover& parts) {
    if (parts.hud)
        Dispatcher::Get<MessageUIHide>().Dispatch(false);
    if (parts.depthOfField)
        SetEnableDOF(false);
    if (parts.reflection)
        ShowReflection(tourReflects);
    if (parts.tourCamera) {
        if (coveredCamera)
            coveredCamera->SetEnabled(true);
        coveredCamera = nullptr;
    }
    if (parts.cameraBrain)
        SetBrainEnabled(true);
}

void ModelhouseManager::SetBrainEnabled(bool enabled) {
    if (CameraController)
        if (const Ref<CameraBrain> brain = CameraController->Object().GetComponent<CameraBrain>())
            brain->SetEnabled(enabled);
}

AudioClipPtr ModelhouseManager::GetWalkSound() const {
    return PlayerController ? PlayerController->WalkSound() : nullptr;
}

AudioClipPtr ModelhouseManager::GetRunSound() const {
    return PlayerController ? PlayerController->RunSound() : nullptr;
}

AudioClipPtr ModelhouseManager::GetSelectSound() const {
    return PlayerController ? PlayerController->SelectSound() : nullptr;
}

// Each guide is one of the characters not chosen, in random order; spawn points beyond them stay empty.
void ModelhouseManager::StandGuides() {
    std::vector<Ref<SceneObject>> others;
    for (const Ref<SceneObject>& character : characterObjects)
        if (character->Name() != PlayerController->ModelTemplateName())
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

void ModelhouseManager::RunWhiteFade(bool fadeOut, float duration, std::function<void()> onComplete) {
    FrameTaskRunner::CreateNew(true, "[WhiteBGFade]", false,
                               {[=, this] { return WhiteFade(fadeOut, duration, onComplete); }});
}

Task<> ModelhouseManager::WhiteFade(bool fadeOut, float duration, std::function<void()> onComplete) {
    const Ref<CanvasGroup> fader = mainUI->WhiteFader;
    const float start = fadeOut ? 0 : 1, finish = fadeOut ? 1 : 0;
    fader->interactable = fader->blocksRaycasts = true;
    fader->alpha = start;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        fader->alpha = start + (finish - start) * std::min(elapsed / duration, 1.f);
        co_await NextFrame();
    }
    fader->alpha = finish;
    if (onComplete)
        onComplete();
    if (fader)
        fader->interactable = fader->blocksRaycasts = fadeOut;
}

void ModelhouseManager::RemoveLoadingVimeo() {
    if (modelhouseIntro)
        Destroy(modelhouseIntro->Object());
    RemoveRunner(VideoTask, false);
    RemoveRunner(WaitforLoadAssetTask, false);
}

void ModelhouseManager::RemoveRunner(Ref<FrameTaskRunner>& runner, bool stop) {
    if (runner && stop)
        runner->StopAll();
    if (runner)
        Destroy(runner->Object());
    runner = nullptr;
}

void ModelhouseManager::End(bool) {
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Remove(this, &ModelhouseManager::OnFinishLoad);
    sceneManager.failed.Remove(this, &ModelhouseManager::OnSceneLoadFailed);
    ModelhouseEventHelper& hub = ModelhouseEventHelper::Events();
    hub.OnEnterZone.Remove(this, &ModelhouseManager::OnEnterZone);
    hub.OnSceneControlEvent.Remove(this, &ModelhouseManager::OnSceneControlEvent);
    for (const Ref<ModelhouseInteraction>& beacon : BeaconInteractions)
        if (beacon)
            beacon->UnregisterEvent();
    BeaconInteractions.clear();
    ShowReflection(false);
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
    if (PlayerController)
        PlayerController->End();
    if (modelhouseIntro) {
        modelhouseIntro->Stop();
        Destroy(modelhouseIntro->Object());
    }
    RemoveRunner(VideoTask, true);
    RemoveRunner(WaitforLoadAssetTask, true);
}

}  // namespace plinth::modelhouse
