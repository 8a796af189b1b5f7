/*
 * Builds the complex scene from the fetched data, drives it each frame and takes it down again.
 * `Begin` takes the data over, starts the ground, buildings and screens, works out the launch
 * selection and only then subscribes to messages; `End` undoes the subscriptions before it ends
 * the renderers. `Collaborators` exist from construction, while `Parts` exist only once `Begin`
 * has taken the data, so accessors that rely on `Parts` either throw or fall back to a neutral
 * value. `Do` and `LastDo` pass each frame on in a fixed order.
 */
#include "danji/DanjiManager.h"

#include "danji/LaunchSelection.h"
#include "danji/TouchPicker.h"
#include "danji/ViewReactions.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/buildings/tags/TagRelocators.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/camera/DanjiHoTourController.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/camera/DanjiRendertextureCenter.h"
#include "danji/camera/PipelineAssetChanger.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/environment/DanjiGround.h"
#include "danji/environment/DanjiSunPosition.h"
#include "danji/scene/DanjiAnalytics.h"
#include "danji/scene/DanjiClock.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/scene/UnitViews.h"
#include "danji/screens/DanjiUI.h"
#include "danji/screens/ItemLocationTag.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/web/DanjiPages.h"
#include "danji/screens/web/WebScreens.h"
#include "data/loading/DanjiFetcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/Logger.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/messaging/HostMessageManager.h"
#include "ui/core/IUICollection.h"
#include "ui/helpers/UiIndicatorHandler.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// The span is a local, so it lasts as long as the step. Spans nest: "BeginDanji" encloses the
// finer ones started inside it.
void Timed(const char* spanName, const std::function<void()>& step) {
    const StopWatchInstance span = StopWatch::Start(spanName);
    step();
}

// Gives 0 when there are no buildings.
float TallestHeight(std::span<const Ref<DanjiDongRenderer>> dongs) {
    float tallest = 0;
    for (const Ref<DanjiDongRenderer>& dong : dongs)
        tallest = std::max(tallest, dong->WorldBounds().Size().y);
    return tallest;
}

}  // namespace

/// The collaborators that own the scene's state besides the selection. They come with the manager, so that the screens
/// can be handed them when they are registered.
struct DanjiManager::Collaborators {
    // The clock needs the "SunTracePivot" object, so the scene container must already hold it when
    // the manager is constructed.
    Collaborators(const DanjiServices& services, SceneObject& scene, const Logger& logger)
        : views(services),
          pages(services, logger),
          details(services),
          clock(services, scene.Require("SunTracePivot")) {}

    UnitViews views;
    DanjiPages pages;
    ListingDetails details;
    DanjiClock clock;
};

/// What exists from `Begin` on.
struct DanjiManager::Parts {
    LaunchSelection launch;
    Ref<ItemLocationTag> locationTag;

    // These listen to touches and to the camera, so they come after the scene is built and go before it is ended.
    std::optional<TouchPicker> picker;
    std::optional<ViewReactions> reactions;
};

// Services, complex, selection and fetcher are kept as references and must outlive the manager.
DanjiManager::DanjiManager(const DanjiServices& services, LoadedDanji& danji, DanjiSelection& selection,
                           DanjiFetcher& fetcher, SceneObject& sceneContainer)
    : services(services),
      danji(danji),
      selection(selection),
      fetcher(fetcher),
      scene(sceneContainer),
      collaborators(std::make_unique<Collaborators>(services, sceneContainer, GetLogger())) {}

// Defined here because `unique_ptr` needs the complete types of `Collaborators` and `Parts` to
// delete them.
DanjiManager::~DanjiManager() = default;

// Turns access before `Begin` into an exception instead of a null dereference.
DanjiManager::Parts& DanjiManager::Begun() const {
    if (!parts)
        throw std::logic_error("The complex scene has not begun");
    return *parts;
}

void DanjiManager::Initialize() {
    services.diagnostics.SetUserMetadata("mode", ToString(services.dataProvider.Options().mode));
    services.diagnostics.SetUserMetadata("PlinthMode", "embed");
    services.diagnostics.SetUserMetadata("DanjiId", danji.DanjiId());
    PipelineAssetChanger::Instance()->Init();
}

// The order matters: `TakeLoadedComplex` creates `parts`, which the last step fills, and the
// launch selection is looked up in the buildings that `BeginDanji` has begun.
void DanjiManager::Begin() {
    Timed("Init", [&] { TakeLoadedComplex(); });
    Timed("BeginDanji", [&] { BeginDanji(); });
    Timed("Others", [&] {
        parts->launch = LaunchSelection::Find(services.dataProvider.Options(), services.buildings->Dongs());
        // The second argument is true when the launch options name no building that was found.
        services.camera->Begin(TallestHeight(services.buildings->Dongs()), !parts->launch.dong);
        services.stackCameras->Begin();
        services.renderTextures->Initialize(*services.mainCamera);
        parts->locationTag = services.ui.Attach<ItemLocationTag>(services.buildings->ItemTagRoot());
        Subscribe();
    });
    // Set only when all the steps above have returned, so a `Begin` that throws leaves the scene
    // unverified.
    verifiedBegin = true;
    Dispatcher::Get<MessageLoadingComplete>().Dispatch();
}

void DanjiManager::TakeLoadedComplex() {
    // Checked before anything is changed, so a missing complex or catalogue throws with the scene
    // still untouched.
    if (!fetcher.Result() || !fetcher.Result()->StaticAssets)
        throw std::runtime_error("The complex or its catalogue has not been loaded");

    // What is built from here on must not land in the loading scene, which is about to go.
    Scenes& scenes = Service<Scenes>();
    scenes.SetActive(*scenes.SceneOf(*scene));
    danji.Take(*fetcher.Result());
    // Replaces what an earlier run left behind, since `End` empties the picker and the reactions
    // but keeps `parts` itself.
    parts = std::make_unique<Parts>();
    danji.Loaded().HoModelRoot->SetParent(scene);

    const DanjiData& data = danji.Complex().Data;
    services.diagnostics.SetUserMetadata("DanjiName", data.danjiName);
    services.diagnostics.LeaveBreadcrumb(fmt::format("Begin Danji {}({})", data.danjiName, danji.DanjiId()));
    // The site and the default day are set here, before `BeginDanji` starts the sun and the
    // screens that read the clock.
    Clock().SetSite(data.danjiCenter);
    Clock().SetDefaultDay();
}

// Steps that build on the complex's data, in a fixed order. The ground is split in three: it is
// initialised and preloads the area buildings before those begin, and its own `Begin` follows the
// buildings and the main screen.
void DanjiManager::BeginDanji() {
    analytics::SceneOpened(services);
    Timed("DanjiManager:BeginDanji:DanjiGround", [&] { services.ground->Initialize(); });
    Timed("DanjiGround.PreLoadAreaBuildings", [&] { services.ground->PreLoadAreaBuildings(); });
    Timed("DanjiAreaBuildings.Begin", [&] { services.areaBuildings->Begin(); });
    Timed("DanjiRenderer.Begin", [&] { services.buildings->Begin(); });
    Timed("DanjiUI.Open", [&] { services.ui.Open<DanjiUI>(); });
    Timed("DanjiSunPosition.Begin", [&] { services.sunPosition->Begin(danji.Complex().Data.danjiCenter); });
    Timed("DanjiGround.Begin", [&] { services.ground->Begin(); });
    Timed("GenerateHullMesh", [&] { services.buildings->GenerateHullMeshes(); });
    services.camera->SetDanjiCenter({});
    services.buildings->ShowTitles(false);
}

// Each handler added here is removed in `End`. A new one needs its counterpart there, because the
// dispatchers and the UI state are shared and would go on calling a manager that has ended.
void DanjiManager::Subscribe() {
    parts->picker.emplace(services);
    parts->reactions.emplace(services);
    Dispatcher::Get<MessageDanjiIntroFadeInCompleted>().Add(this, &DanjiManager::OnFinishLoad);
    // Selects what the launch options asked for once the intro's flight is over. `launch.dong`
    // must be set when this message comes; `ho` and `item` may be null, when only a building was
    // found.
    Dispatcher::Get<MessageIntroDongHoViewEnd>().Add(
        this, [this] { Selection().SetDongHo(*parts->launch.dong, parts->launch.ho, parts->launch.item); });
    HostMessageManager::Instance().AddHandler(HostMessageManager::WebViewTarget, this,
                                              &DanjiManager::OnMessageFromReact);
    UiHelper::State().OnChangeRoomType.Add(
        this, [this](std::span<const RoomTypeData> enabled) { services.buildings->UpdateDanjiRoomTypeState(enabled); });
}

// Runs when the intro's fade-in is complete, not at the end of `Begin`, and then announces that
// loading has finished.
void DanjiManager::OnFinishLoad() {
    services.camera->BeginIntroView();
    services.tagRelocators->PostInit();
    Pages().PreLoadListingPage();
    Dispatcher::Get<MessageDanjiLoadFinished>().Dispatch();
}

void DanjiManager::OnMessageFromReact(const MessageHandler& message) {
    ForwardToOpenPages(services.ui, message.Text());
}

// `IsVerified` turns true only here, so the scene does not count as ready between `Begin` and
// `FinalBegin`.
void DanjiManager::FinalBegin() {
    verified = verifiedBegin;
}

bool DanjiManager::IsVerified() const {
    return verified;
}

void DanjiManager::Do() {
    services.camera->Do();
    services.buildings->Do();
    services.areaBuildings->Do();
    Selection().UpdateOverlapDong();
    services.tagRelocators->UpdateTags();
    services.stackCameras->Do();
    // There is a tour only while the reactions exist, so `Tour` gives null before `Begin` and
    // after `End`.
    if (DanjiHoTourController* tour = Tour())
        tour->Do(services.ui.IsShow());
    Clock().Do();
}

void DanjiManager::LastDo() {
    services.camera->LastDo();
    services.buildings->LastDo();
    services.areaBuildings->LastDo();
    services.ground->LastDo();
}

void DanjiManager::End(bool) {
    // Cleared before the early return, so the scene stops counting as verified even if it never
    // got as far as `parts`.
    verified = false;
    if (!parts)
        return;

    // The listeners go first, so that no touch or camera change reaches a scene that is being
    // taken down. From here on `Tour`, `StayingTime` and `LastCameraState` give their neutral
    // values.
    parts->picker.reset();
    parts->reactions.reset();
    Dispatcher::Get<MessageDanjiIntroFadeInCompleted>().RemoveAll(this);
    Dispatcher::Get<MessageIntroDongHoViewEnd>().RemoveAll(this);
    HostMessageManager::Instance().RemoveHandler(HostMessageManager::WebViewTarget, this,
                                                 &DanjiManager::OnMessageFromReact);
    UiHelper::State().OnChangeRoomType.RemoveAll(this);
    Selection().Stop();
    // `Prices` is reached through the buildings, so pending requests are cancelled before the
    // buildings end.
    Prices().CancelHoPriceData();

    services.renderTextures->Clear();
    services.ground->End();
    services.buildings->End();
    services.areaBuildings->End();
    services.indicators.Release();
}

void DanjiManager::FinalEnd(bool) {
    verifiedBegin = false;
    // Empties the keys set by `Initialize` and `TakeLoadedComplex`, and the three "Selected" keys,
    // so that later diagnostics do not carry the details of a scene that is gone.
    for (const char* key : {"mode", "PlinthMode", "DanjiId", "DanjiName", "SelectedDong", "SelectedHo", "SelectedItem"})
        services.diagnostics.SetUserMetadata(key, "");
}

// The fetched data is let go for every reason, but the indicators' preferences are saved only when
// the session ends.
void DanjiManager::Release(ReleaseReason reason) {
    fetcher.Release();
    if (reason == ReleaseReason::SESSION_END)
        services.indicators.SavePlayerPrefs();
}

DanjiSelection& DanjiManager::Selection() const {
    return selection;
}

UnitViews& DanjiManager::Views() const {
    return collaborators->views;
}

UnitModels& DanjiManager::Models() const {
    return services.buildings->Models();
}

UnitPrices& DanjiManager::Prices() const {
    return services.buildings->Prices();
}

DanjiPages& DanjiManager::Pages() const {
    return collaborators->pages;
}

ListingDetails& DanjiManager::Details() const {
    return collaborators->details;
}

DanjiClock& DanjiManager::Clock() const {
    return collaborators->clock;
}

ItemLocationTag& DanjiManager::LocationTag() const {
    return *Begun().locationTag;
}

// `None` stands for a scene that has not begun or has already ended.
DanjiCameraState DanjiManager::LastCameraState() const {
    return parts && parts->reactions ? parts->reactions->LastCameraState() : DanjiCameraState::None;
}

float DanjiManager::StayingTime() const {
    return parts && parts->picker ? parts->picker->StayingTime() : 0;
}

DanjiHoTourController* DanjiManager::Tour() const {
    return parts && parts->reactions ? parts->reactions->Tour() : nullptr;
}

// False without a tour, so callers need not check for one.
bool DanjiManager::IsWalking() const {
    return Tour() && Tour()->MoveByTouch();
}

void DanjiManager::ExitApp() {
    // A request made during a change of camera state is dropped, not kept for later.
    if (services.camera->IsStateChanging())
        return;
    Dispatcher::Get<MessageClickExit>().Dispatch();
}

}  // namespace plinth::danji
