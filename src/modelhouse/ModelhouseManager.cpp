/*
 * Runs a visit to the model house from the intro film to leaving. Begin starts a runner that plays
 * the film and then asks for the bundle scene, while a second runner waits until loading is
 * finished and sets the scene up for the character choice. StartTour turns that choice into a tour
 * with an avatar, guides, speech bubbles and a fade from white. During the tour Do and LastDo
 * drive the player controller, and End, FinalEnd and Release undo the subscriptions, metadata,
 * runners and intro film.
 */
#include "modelhouse/ModelhouseManager.h"

#include "engine/EngineOptions.h"
#include "engine/async/Waits.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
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
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "modelhouse/walkthrough/ModelhouseNpc.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "ui/core/IUICollection.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* IntroVideoPath = "/custom/modelhouseIntro.mp4";
/// The gallery's film, silent, which loops behind the tour where the scene names no other.
constexpr const char* BackgroundVideoPath = "/custom/modelhouseIntro.mp4";
// The pause between the end of the wait for the intro and the request for the scene.
constexpr float IntroSettleSeconds = 1;
constexpr float TourFadeSeconds = 1.5f;
/// Seconds of the blends between views once the tour has faded in.
constexpr float TourBlendSeconds = 0.5f;

// For parts that may be absent: the result is tested before use or handed on as it is.
Ref<SceneObject> Find(std::string_view name) {
    return Service<Scenes>().Find(name);
}

SceneObject& Require(std::string_view name) {
    return TourScene::Require(name);
}

}  // namespace

// A system name from which no level can be read counts as too old. Level 30 at medium quality
// passes; level 29 fails at any quality.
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

// Null while the scene has no player controller.
Ref<SceneObject> ModelhouseManager::Player() const {
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    return player ? player->GetPlayer() : nullptr;
}

Ref<SceneObject> ModelhouseManager::LoginCharacterPoint() const {
    return Find("LoginCharacterPoint");
}

void ModelhouseManager::Initialize() {
    modelhouseIntro = Require("[ModelhouseIntro]").Require<VideoPlayer>();
    // An address set in the scene wins; the default film is used only when there is none.
    if (modelhouseIntro->url.empty())
        modelhouseIntro->url = Settings::Current().Text("hosts.media") + IntroVideoPath;
    // Added before PlayIntroThenLoad calls Play, so the event cannot come before its listener.
    modelhouseIntro->prepared.Add(this, [] { UiHelper::State().StartIntroVideo(); });
    audioController = Require("AudioController").Require<ModelhouseAudioController>();

    // Allows one tutorial per initialization; StartTour sets it when it shows the tutorial.
    tutorialShown = false;
    // Both metadata entries are blanked again in FinalEnd.
    diagnosticManager.SetUserMetadata("mode", ToString(LaunchOptionsProvider.Options().mode));
    diagnosticManager.SetUserMetadata("ModelhouseId", ModelhouseId());
    mainUI = uiCollection.Open<ModelhouseMainUI>();
}

void ModelhouseManager::Begin() {
    // Both listeners must be in place before the runner starts, because its task goes on to load
    // the scene and reports success or failure through them. End removes them.
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Add(this, &ModelhouseManager::OnFinishLoad);
    sceneManager.failed.Add(this, &ModelhouseManager::OnSceneLoadFailed);
    VideoTask = FrameTaskRunner::CreateNew("[VideoTask]", true, {[this] { return PlayIntroThenLoad(); }});
    VerifiedBegin = true;
}

void ModelhouseManager::FinalBegin() {
    // FinalBegin does nothing unless Begin ran to its end, so the loading cover stays up
    // otherwise.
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
    // A local reference lets the wait below notice when the player object is destroyed. The lambda
    // captures it and `since` by reference, which works because both live in the coroutine's frame
    // across the wait.
    const Ref<VideoPlayer> intro = modelhouseIntro;
    // Unscaled time keeps the patience the same when the game's time is slowed or stopped.
    const double since = Time::Unscaled();
    // Any one of four things ends the wait: the player is gone, the film started, it failed, or
    // the patience ran out. A film that never plays therefore cannot hold up the load.
    co_await WaitUntil(
        [&] { return !intro || introStarted || introFailed || Time::Unscaled() - since > IntroVideoPatienceSeconds; });
    if (!introStarted)
        GetLogger().WriteWarning("The intro video does not play; the model house goes on without it");
    co_await Delay(IntroSettleSeconds);

    // Started before the load is requested, so the minimum loading time is counted from here and
    // not from the end of the load.
    WaitforLoadAssetTask =
        FrameTaskRunner::CreateNew("[WaitForLoadFinish]", true, {[this] { return WaitForLoadFinish(); }});
    // A missing bundle takes the same route as a failed load, through a direct call to the failure
    // handler.
    if (AssetBundle* scenes = bundle())
        sceneManager.LoadSceneFromAssetBundle(*scenes, ModelhouseId());
    else
        OnSceneLoadFailed(ModelhouseId(), "its bundle is not there");
}

Task<> ModelhouseManager::WaitForLoadFinish() {
    loadingElasedTime = 0;
    // Both conditions must be met: a quick load still waits out MinimumLoadingSeconds, and a slow
    // one keeps the loop going beyond it.
    while (loadingElasedTime < MinimumLoadingSeconds || !isFinishLoad) {
        loadingElasedTime += Time::Delta();
        co_await NextFrame();
    }
    ModelhouseSceneSetup();
}

void ModelhouseManager::OnIntroFailed(const std::string& reason) {
    GetLogger().WriteWarning("The intro video failed: {}", reason);
    // Ends the wait in PlayIntroThenLoad early, instead of letting it use up its patience.
    introFailed = true;
}

ScreenType ModelhouseManager::ScreenTypeOfControls() const {
    // Every state other than CharacterSelect is reported as the tour.
    return State == ModelhouseState::CharacterSelect ? ScreenType::PLINTH_SALE3DTOUR_CHARACTER_SELECT
                                                     : ScreenType::PLINTH_SALE3DTOUR;
}

void ModelhouseManager::OnSceneLoadFailed(const std::string& scene, const std::string& reason) {
    GetLogger().WriteError("The model house's scene \"{}\" did not load: {}", scene, reason);
    frameworkUI.OpenErrorExit();
}

void ModelhouseManager::ModelhouseSceneSetup() {
    // Checked before any part is taken or subscribed to, so this return leaves no half-prepared
    // scene behind and the user gets the error exit.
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
    // The rig is optional; without one the covering is given a null object.
    const Ref<ModelhouseCameraController> rig = scene.TakeCameraRig();
    if (rig)
        rig->Begin();
    covering.Take(scene.ModelhouseCamera(), rig ? &rig->Object() : nullptr);
    stations.Begin();
    ModelhouseEventHelper::Events().OnSceneControlEvent.Add(this, &ModelhouseManager::OnSceneControlEvent);
    if (const Ref<SceneObject> beacons = Find("BeaconInteractionsRoot")) {
        // The list is kept because OpenSpeechBubbleUI makes a bubble for each beacon and End
        // unregisters them.
        BeaconInteractions = beacons->GetComponentsInChildren<ModelhouseInteraction>();
        for (const Ref<ModelhouseInteraction>& beacon : BeaconInteractions)
            beacon->RegisterEvent();
    }

    chracterObjectsRoot = Require("CharacterObjectsRoot");
    // The candidates for the avatar and the guides. StartTour destroys these objects once both
    // have been made.
    characterObjects = chracterObjectsRoot->Children();
    if (const Ref<SceneObject> spawnPoints = Find("NPCSpawnPoints"))
        Npcs = spawnPoints->GetComponentsInChildren<ModelhouseNpc>();

    globalVolume = Require("GlobalVolume").Require<Volume>();
    // The volume and the CorvantaMeta object stay off during the character choice; StartTour
    // switches them on.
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
    // Needs the old state as well as the new one, so State is assigned only afterwards.
    ModelhouseEventHelper::ChangeState(State, next);
    State = next;
}

void ModelhouseManager::SpawnAvatar(std::string_view characterName) {
    // The choice is told here directly; what it left on the device is not wanted once the tour has begun.
    Service<Preferences>().DeleteKey(PlayerPreference);
    // An unknown name falls back to the first character. With no characters at all, `at(0)`
    // throws.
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
    // The agent is enabled only after the avatar has been placed, so it starts from the start
    // point and not from where the character stood.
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

    // The order matters from here on: StandGuides needs the chosen character's name from the
    // player controller and copies the remaining characters, so it has to run after the avatar is
    // spawned and before the originals are destroyed.
    SpawnAvatar(characterName);
    SetState(ModelhouseState::MetaMain);
    StandGuides();
    for (const Ref<SceneObject>& character : chracterObjectsRoot->Children())
        Destroy(character);
    characterObjects.clear();

    mainUI->ShowMain(true);
    OpenSpeechBubbleUI();
    // The exchange reads the old flag and sets it in one step, so a second StartTour skips the
    // tutorial.
    if (!std::exchange(tutorialShown, true))
        mainUI->ShowTutorial();
    RecordTourEvent(PinpointEventType::HS_SCREEN_VIEW, ScreenType::PLINTH_SALE3DTOUR, {});
    covering.ShowTourReflection(
        ReflectionAllowed(Engine::Current().Options().device.operatingSystem, Service<PlinthQualitySetting>().quality));
    // The tour appears out of white. The blend time is set only when the fade is over, and the rig
    // is tested again then because it may have gone in the meantime.
    RunWhiteFade(false, TourFadeSeconds, [rig = scene.GetCameraController()] {
        if (rig)
            rig->SetCameraBlendDuration(TourBlendSeconds);
    });
}

void ModelhouseManager::Do() {
    // Before the scene has a controller, as during the intro, the frame passes without work.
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
    // Releases a held direction first, so the avatar does not walk on beneath the form.
    if (DPad)
        DPad->OnReleaseDPadEvent();
    uiCollection.Open<ModelhouseInquireUI>();
}

void ModelhouseManager::EnableUIButtons(bool enable) {
    // Each of the two screens may not be open yet, so they are tested separately.
    if (mainUI)
        mainUI->EnableInteraction(enable);
    if (speechBubbleUI)
        speechBubbleUI->EnableInteraction(enable);
}

void ModelhouseManager::OpenSpeechBubbleUI() {
    ModelhouseSpeechBubbleUI::ModelhouseSpeechBubbleUIParam bubbles;
    // The beacon's object name is part of the text key: a beacon named "Pool" looks up
    // "$str_Modelhouse_Pool". NPC bubbles show the object's name directly.
    for (const Ref<ModelhouseInteraction>& beacon : BeaconInteractions)
        bubbles.beaconBubbleDatas.push_back(
            {.transform = beacon->BeaconTransform(),
             .speechString = GetStringByKey("$str_Modelhouse_" + beacon->Object().Name()),
             .onClick = [beacon] {
                 // The click can come long after the bubble was made, so the beacon is tested at
                 // that moment.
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
    // NPC bubbles start hidden; this has to follow the opening of the screen that holds them.
    for (const Ref<ModelhouseNpc>& npc : Npcs)
        npc->ShowSpeechBubble(false);
}

Ref<SpeechBubble> ModelhouseManager::GetSpeechBubble(const SceneObject& owner) const {
    // Null until StartTour has opened the speech bubbles.
    return speechBubbleUI ? speechBubbleUI->GetSpeechBubble(owner) : nullptr;
}

void ModelhouseManager::SetVisibleSpeechBubbleUI(bool visible) {
    if (speechBubbleUI)
        speechBubbleUI->SetVisible(visible);
}

AudioClipPtr ModelhouseManager::GetWalkSound() const {
    const Ref<ModelhousePlayerController> player = scene.GetPlayerController();
    // Without a player controller there is no sound to give, and callers receive null.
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
    // A Fisher-Yates shuffle: each step swaps the last open place with a random one up to and
    // including itself. The cast to int matters for an empty list, where the start is -1 and the
    // loop is skipped instead of wrapping round.
    for (int i = int(others.size()) - 1; i > 0; --i)
        std::swap(others[i], others[Random::Range(0, i + 1)]);

    // Stops at the shorter list: four spawn points and three characters give three guides.
    for (std::size_t i = 0; i < Npcs.size() && i < others.size(); ++i) {
        ModelhouseNpc& npc = *Npcs[i];
        SceneObject& guide = Instantiate(*others[i], npc.Object());
        guide.SetName(others[i]->Name());
        // The copy hangs below the spawn point, so a zero local position puts it exactly there,
        // whatever offset the original had.
        guide.SetLocalScale(Vec3(1));
        guide.SetLocalPosition({});
        guide.SetRotation(npc.lookTransform ? npc.lookTransform->Rotation() : npc.Object().Rotation());
        // A guide keeps its place, so the agent copied with the character is switched off.
        if (const Ref<NavMeshAgent> agent = guide.GetComponent<NavMeshAgent>())
            agent->SetEnabled(false);
    }
}

void ModelhouseManager::RunWhiteFade(bool fadeOut, float duration, std::function<void()> onComplete) {
    // Captures by value, because the task runs after this call has returned and its parameters are
    // gone.
    FrameTaskRunner::CreateNew(true, "[WhiteBGFade]", false,
                               {[=, this] { return WhiteFade(fadeOut, duration, onComplete); }});
}

Task<> ModelhouseManager::WhiteFade(bool fadeOut, float duration, std::function<void()> onComplete) {
    const Ref<CanvasGroup> fader = mainUI->WhiteFader;
    const float start = fadeOut ? 0 : 1, finish = fadeOut ? 1 : 0;
    // Input is blocked for the whole fade, in either direction.
    fader->interactable = fader->blocksRaycasts = true;
    fader->alpha = start;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // Fading in over 1.5 seconds, 0.75 elapsed gives 1 + (0 - 1) * 0.5 = 0.5. The minimum
        // keeps a long last frame from overshooting.
        fader->alpha = start + (finish - start) * std::min(elapsed / duration, 1.f);
        co_await NextFrame();
    }
    // Also gives the final value when the duration is zero and the loop never runs.
    fader->alpha = finish;
    if (onComplete)
        onComplete();
    // The callback may have removed the fader, hence the new test. A fade to white goes on
    // blocking input, while a fade from white gives it back.
    if (fader)
        fader->interactable = fader->blocksRaycasts = fadeOut;
}

void ModelhouseManager::RemoveLoadingVimeo() {
    if (modelhouseIntro)
        Destroy(modelhouseIntro->Object());
    // The runners are dropped without StopAll here, whereas Release stops them first.
    RemoveRunner(VideoTask, false);
    RemoveRunner(WaitforLoadAssetTask, false);
}

void ModelhouseManager::RemoveRunner(Ref<FrameTaskRunner>& runner, bool stop) {
    if (runner && stop)
        runner->StopAll();
    if (runner)
        Destroy(runner->Object());
    // The parameter refers to the manager's own member, so clearing it makes a later call for the
    // same runner do nothing.
    runner = nullptr;
}

void ModelhouseManager::End(bool) {
    Dispatcher::Get<MessageAssetBundleLoadSceneCompleted>().Remove(this, &ModelhouseManager::OnFinishLoad);
    sceneManager.failed.Remove(this, &ModelhouseManager::OnSceneLoadFailed);
    stations.End();
    ModelhouseEventHelper::Events().OnSceneControlEvent.Remove(this, &ModelhouseManager::OnSceneControlEvent);
    // A beacon may have been destroyed already, so each is tested. If the scene was never set up,
    // the list is empty.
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
    if (modelhouseIntro) {
        // The film is stopped before its object is destroyed; nothing is done if
        // RemoveLoadingVimeo has already removed it.
        modelhouseIntro->Stop();
        Destroy(modelhouseIntro->Object());
    }
    // Both tasks use the manager through `this`, so they are stopped and not merely dropped;
    // otherwise one could resume after the manager is gone.
    RemoveRunner(VideoTask, true);
    RemoveRunner(WaitforLoadAssetTask, true);
}

}  // namespace plinth::modelhouse
