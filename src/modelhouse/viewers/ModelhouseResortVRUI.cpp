#include "modelhouse/viewers/ModelhouseResortVRUI.h"

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/cameras/CameraBlendEventHelper.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/util/EnumNames.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/util/Text.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/ResortColoring.h"
#include "ui/core/AnimationEventCallback.h"
#include "ui/core/WidgetOwner.h"
#include "ui/helpers/UiState.h"
#include "ui/widgets/Followers.h"

#include <charconv>

namespace plinth::modelhouse {
namespace {

constexpr auto Screen_ = ScreenType::PLINTH_SALE3DTOUR_VIEW_RESORT_COMPLEX;
constexpr int StartPriority = 11, BackPriority = 9, MainPriority = 10, FinishPriority = 12;
constexpr int TopZoomLevel = 4;
constexpr std::string_view NearViewMark = "_near";

bool IsPictureArea(int index) {
    return index == int(ResortAreaNames::SkyLounge) || index == int(ResortAreaNames::InfinityPool);
}

/// A marker's area: the number before its first "_"; anything else is the first area.
int AreaOfMarker(std::string_view name) {
    const std::string_view first = name.substr(0, name.find('_'));
    int area = 0;
    if (std::from_chars(first.data(), first.data() + first.size(), area).ec != std::errc())
        return 0;
    return area;
}

void Place(VirtualCamera& camera, const SceneObject& at) {
    camera.Object().SetPosition(at.Position());
    camera.Object().SetRotation(at.Rotation());
}

void Live(const Ref<VirtualCamera>& camera, bool live) {
    if (camera) {
        camera->SetEnabled(live);
        camera->Object().SetActive(live);
    }
}

}  // namespace

const std::array<std::string_view, ResortAreaCount> ModelhouseResortVRUI::buttonNames = {
    "타워형",   "테라스형",   "스카이라운지", "인피니티풀", "골프연습장", "피트니스",
    "판매시설", "콘도미니엄", "30m다이빙풀",  "가든형스파", "글램핑장",   "유적공원"};

std::string_view ModelhouseResortVRUI::DialogName(int area) {
    if (area >= 6)
        return "리조트시설";
    return area < 2 ? "생활형숙박시설" : "부대시설";
}

ModelhouseResortVRUI::ModelhouseResortVRUI()
    : clock(
          tasks, [this] { PlayClick(); }, [this](const std::function<Task<>()>& run) { Recolor(run); }),
      gallery(
          tasks, [this] { PlayClick(); }, [this] { return param.galleryLoader.Get(); }) {}

ModelhouseResortVRUI::~ModelhouseResortVRUI() = default;

void ModelhouseResortVRUI::Initialize() {
    ScreenUI::Initialize();
    SceneObject& root = Object();
    const auto named = [&](std::string_view name) { return root.FindDescendant(name); };
    ViewportBG = Find<CanvasGroup>("ViewportBG");
    if (ViewportBG)
        if (const auto images = ViewportBG->Object().GetComponentsInChildren<RawImage>(Inactive::Include);
            !images.empty())
            viewportImage = images.front();
    background = named("background");
    objectTexture = Find<RawImage>("CameraTexture");
    safeArea = named("safe_area");
    areaList = named("area_list");
    leftBottom = named("LeftBottom");
    rightBottom = named("RightBottom");
    beaconsTransform = named("Beacons");
    bottomModal = named("BottomModal");
    resortAreaTitle = Find<Text>("Title");
    resortDescription = Find<Text>("Desc");
    touchIcon = named("TouchIcon");
    cardinalPoints = named("CardinalPoints");
    tutorialObject = named("tutorial");
    Show(touchIcon, true);

    objectCamera = root.GetComponentInChildren<Camera>(Inactive::Include);
    if (objectCamera) {
        if (objectTexture)
            target.Attach(*objectCamera, *objectTexture,
                          LayerMask::Of(ModelHouseLayer::ResortObject, ModelHouseLayer::Tree));
        brain = objectCamera->Object().GetComponent<CameraBrain>();
        blendWatcher = objectCamera->Object().GetComponent<CameraBlendEventHelper>();
    }
    objectCameraController = root.GetComponentInChildren<ObjectCameraController>(Inactive::Include);
    if (const Ref<SceneObject> main = named("MainVirtualCamera"))
        virtualCamera = main->GetComponent<VirtualCamera>();
    bottomModalAnim = root.GetComponent<Animator>();
    if (beaconsTransform)
        for (const Ref<SceneObject>& marker : beaconsTransform->Children()) {
            beacons.push_back(marker);
            if (marker->Name().ends_with(NearViewMark))
                nearViewBeacons.push_back(marker);
            if (Button* button = marker->TryGet<Button>())
                button->clicked.Add(this, [this, marker] {
                    if (marker)
                        OnClickBeaconButton(*marker);
                });
        }
    if (areaList)
        for (int area = 0; area < ResortAreaCount; ++area)
            if (const Ref<SceneObject> entry = areaList->FindDescendant(fmt::format("area_{}", area)))
                if (Button* button = entry->TryGet<Button>())
                    button->clicked.Add(this, [this, area] { OnClickAreaButton(area); });
    if (objectTexture) {
        if (auto* drags = objectTexture->Object().TryGet<DragTrigger>())
            drags->dragged.Add(this, [this](const PointerEvent& event) { OnDrag(event); });
        if (auto* presses = objectTexture->Object().TryGet<EventTrigger>())
            presses->pointerUp.Add(this, [this](const PointerEvent& event) { OnPointUpBackground(event); });
    }

    WireHandlers();
    if (auto* events = root.TryGet<AnimationEventCallback>())
        events->OnAnimationEventCallback.Add(this, &ModelhouseResortVRUI::OnAnimationEvent);
    if (objectCameraController) {
        objectCameraController->SetTopViewAngle(270, 0);
        objectCameraController->SetOnTopViewCallback([this] { Show(cardinalPoints, true); });
        objectCameraController->SetOnMoveCallback([this] {
            if (!objectCameraController->IsTopView())
                Show(cardinalPoints, false);
        });
    }
    tutorialShown = false;
}

void ModelhouseResortVRUI::WireHandlers() {
    AddButtonClickEvent("videoplayButton", [this] { OnClickVideoPlay(); });
    AddButtonClickEvent("button_topview", [this] { ChangeTopView(); });
    AddButtonClickEvent("area_list_button", [this] { OnClickListMenuButton(); });
    AddButtonClickEvent("button_zoomin", [this] { ZoomIn(); });
    AddButtonClickEvent("button_zoomout", [this] { ZoomOut(); });
    AddButtonClickEvent("BackButtonAtGallery", [this] { gallery.OnClickGalleryBackButton(); });
    const Ref<Button> galleryButton =
        AddButtonClickEvent("GalleryButton", [this] { gallery.OnClickGalleryButton(currentSelectedViewportIndex); });
    toggleDayNight = AddToggleClickEvent("toggle_daynight",
                                         [this](const std::string& name, bool isOn) { ToggleDayNight(name, isOn); });
    AddButtonClickEvent("tutorial", [this] { HideTutorial(); });
    // "Close" lies inside the safe area, so only this handler closes the screen, once.
    closeButton = AddButtonClickEvent("Close", [this] { Close(); });
    backButton = AddButtonClickEvent("Back", [this] { OnBackButtonClick(); });
    backButtonAtModal = AddButtonClickEvent("BackButtonAtModal", [this] { OnBackButtonClick(); });
    const Ref<Button> prev =
        AddButtonClickEvent("PrevImageButton", [this] { gallery.OnClickGalleryPrevImageButton(); });
    const Ref<Button> next =
        AddButtonClickEvent("NextImageButton", [this] { gallery.OnClickGalleryNextImageButton(); });

    SceneObject& root = Object();
    clock.Attach({.toggle = toggleDayNight, .dayIcon = root.FindDescendant("ToggleDay"), .safeArea = safeArea});
    gallery.Attach({.galleryBoard = root.FindDescendant("GalleryBoard"),
                    .LoadingIndicator = root.FindDescendant("LoadingIndicator"),
                    .galleryScrollView = Find<ModelhouseGalleryScrollView>("GalleryScrollView"),
                    .galleryButton = galleryButton,
                    .galleryPrevImageButton = prev,
                    .galleryNextImageButton = next});
}

void ModelhouseResortVRUI::Begin(const UIParam& opening) {
    ScreenUI::Begin(opening);
    if (const Param* given = opening.As<Param>())
        param = *given;
    if (modelhouseManager)
        modelhouseManager->Covering().CoverTour({.hud = true, .depthOfField = true, .reflection = true});

    // An earlier opening may have been left in an area, in the gallery or with the list up.
    currentSelectedViewportIndex = -1;
    selectedViewportObject = nullptr;
    isCameraBlending = false;
    Show(bottomModal, false);
    if (backButton)
        backButton->Object().SetActive(false);
    if (closeButton)
        closeButton->Object().SetActive(true);
    Show(leftBottom, true);
    Show(rightBottom, true);

    if (param.resortModel)
        AttachResort();
    if (virtualCamera) {
        virtualCamera->SetPriority(MainPriority);
        Live(virtualCamera, true);
    }

    if (ViewportBG)
        ViewportBG->Object().SetActive(false);
    for (const Ref<SceneObject>& hidden : {safeArea, areaList, cardinalPoints})
        Show(hidden, false);
    gallery.Reset();
    PinMarkers();

    if (objectCameraController)
        objectCameraController->SetEnable(false);
    if (resort) {
        for (const Ref<SceneObject>& light : resort->spotLights)
            Show(light, false);
        if (resort->FillInAnimator) {
            resort->FillInAnimator->SetEnabled(true);
            resort->FillInAnimator->SetTrigger("Fill_In");
        }
    }
    clock.InitilizeResortEnv();

    UiHelper::State().OnChangeResoluton.Remove(this, &ModelhouseResortVRUI::OnChangeResoluton);
    UiHelper::State().OnChangeResoluton.Add(this, &ModelhouseResortVRUI::OnChangeResoluton);
    DragEvents.clear();
    // A path names a page of the stage's web host, which the web-view screen puts in front of it.
    vimeoURL = GetStringByKey("$str_ModelhouseResortCGMovie");
    Record(PinpointEventType::HS_SCREEN_VIEW);
}

void ModelhouseResortVRUI::AttachResort() {
    modelObject = param.resortModel;
    modelObject->SetLayerRecursively(ModelHouseLayer::ResortObject);
    resort = modelObject->GetComponent<ModelhouseResort>();
    if (!resort)
        throw std::runtime_error(fmt::format("The resort model {} has no resort", modelObject->Name()));
    resort->SetActiveEscapeArea(false);
    for (const Ref<SceneObject>& tree : resort->TreesObjects)
        if (tree)
            tree->SetLayer(ModelHouseLayer::Tree);
    enviromentObjects = param.enviromentObjects;
    for (const Ref<VirtualCamera>& camera : {resort->startVirtualCamera, resort->finishVirtualCamera})
        if (camera) {
            camera->SetPriority(0);
            Live(camera, false);
        }
    if (objectCameraController) {
        objectCameraController->SetTopViewOffset(0, 4);
        objectCameraController->AttachObjects(modelObject, enviromentObjects);
    }
    FitCameraTexture({Screen::Width(), Screen::Height()});
    if (blendWatcher) {
        blendWatcher->onCameraBlendCompleteEvent.RemoveAll(this);
        blendWatcher->onCameraBlendCompleteEvent.Add(
            this, [this](const Ref<VirtualCamera>&, const Ref<VirtualCamera>&) { OnCameraBlendComplete(); });
    }
    coloring = std::make_unique<ResortColoring>(*resort);
    clock.Use(coloring.get());
    viewportSprites = resort->viewportPictures;

    // One subscription, whichever resort the last opening had.
    if (resortEvents)
        resortEvents->OnEvent.Remove(this, &ModelhouseResortVRUI::OnAnimationEvent);
    resortEvents = resort->FillInAnimator;
    if (resortEvents)
        resortEvents->OnEvent.Add(this, &ModelhouseResortVRUI::OnAnimationEvent);
}

void ModelhouseResortVRUI::FitCameraTexture(IVec2 size) {
    if (!objectCamera)
        return;
    target.Fit(size);
    if (objectCameraController)
        objectCameraController->SetZoomLevelRange(TopZoomLevel);
}

void ModelhouseResortVRUI::PinMarkers() {
    if (!resort)
        return;
    for (std::size_t i = 0; i < beacons.size() && i < resort->highlightObjects.size(); ++i)
        if (FollowTargetObjectUI* follower = beacons[i]->TryGet<FollowTargetObjectUI>())
            follower->SetTarget(objectCamera, resort->highlightObjects[i]);
    Show(beaconsTransform, true);
}

bool ModelhouseResortVRUI::IsFlyingIn() const {
    return resort && resort->FillInAnimator && resort->FillInAnimator->Enabled();
}

void ModelhouseResortVRUI::OnAnimationEvent(const std::string& name) {
    if (name == "ResetUICamera") {
        if (resort && resort->CameraPath && virtualCamera)
            Place(*virtualCamera, *resort->CameraPath);
        if (objectCameraController)
            objectCameraController->Reset();
    } else if (name == "CameraFinish") {
        if (resort) {
            if (resort->FillInAnimator)
                resort->FillInAnimator->SetEnabled(false);
            Show(resort->CameraPath, false);
        }
        Show(safeArea, true);
        if (!tutorialShown) {
            tutorialShown = true;
            Show(tutorialObject, true);
        }
        FreeRig();
    } else if (name == "Show") {
        gallery.ShowGalleryButton(currentSelectedViewportIndex);
    } else if (name == "Hide") {
        if (closeButton)
            closeButton->Object().SetActive(true);
        for (const Ref<SceneObject>& shown : {leftBottom, rightBottom, beaconsTransform})
            Show(shown, true);
        if (backButton)
            backButton->Object().SetActive(false);
        Show(bottomModal, false);
    }
}

void ModelhouseResortVRUI::Do() {
    ScreenUI::Do();
    if (isCameraBlending || !IsVisible())
        return;
    if (IsFlyingIn()) {
        if (resort->CameraPath && virtualCamera)
            Place(*virtualCamera, *resort->CameraPath);
        return;
    }
    if (objectCameraController)
        objectCameraController->UpdateController(DragEvents);
    DragEvents.clear();
    const bool listShown = Shown(areaList);
    for (const Ref<SceneObject>& marker : beacons)
        Show(marker, !listShown);
    if (!listShown && objectCameraController)
        for (const Ref<SceneObject>& marker : nearViewBeacons)
            Show(marker, objectCameraController->IsNearView());
    if (gallery.IsOpen())
        gallery.UpdateGalleryArrows();
}

void ModelhouseResortVRUI::OnDrag(const PointerEvent& event) {
    DragEvents.push_back(event);
}

void ModelhouseResortVRUI::OnPointUpBackground(const PointerEvent& event) {
    if (event.dragging)
        return;
    if (Shown(areaList))
        ToggleAreaList();
    else if (backButton && backButton->Object().ActiveSelf())
        OnBackButtonClick();
}

void ModelhouseResortVRUI::OnClickListMenuButton() {
    if (isCameraBlending)
        return;
    Show(touchIcon, false);
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "메뉴"}});
    ToggleAreaList();
}

void ModelhouseResortVRUI::ToggleAreaList() {
    PlayClick();
    Show(areaList, !Shown(areaList));
}

void ModelhouseResortVRUI::OnClickAreaButton(int index) {
    if (isCameraBlending || index < 0 || index >= ResortAreaCount || !CanEnter(index))
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", std::string(buttonNames[std::size_t(index)])},
                                                {"dialog_name", std::string(DialogName(index))},
                                                {"section_name", "메뉴"}});
    PlayClick();
    SelectResortArea(index);
}

void ModelhouseResortVRUI::OnClickBeaconButton(const SceneObject& button) {
    if (isCameraBlending)
        return;
    int index = AreaOfMarker(button.Name());
    if (index < 0 || index >= ResortAreaCount)
        index = 0;
    if (!CanEnter(index))
        return;
    PlayClick();
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", std::string(buttonNames[std::size_t(index)])},
                                                {"dialog_name", std::string(DialogName(index))}});
    SelectResortArea(index);
}

bool ModelhouseResortVRUI::CanEnter(int index) const {
    std::string_view missing = resort ? resort->MissingForArea(index) : "no model";
    if (missing.empty() && !gallery.Lists(index))
        missing = "no entry in the list of photos";
    if (missing.empty())
        return true;
    Log::Error("The resort's area {} has {}, and is not shown", NameOf(ResortAreaNames(index)), missing);
    return false;
}

void ModelhouseResortVRUI::SelectResortArea(int index) {
    currentSelectedViewportIndex = index;
    Show(areaList, false);
    if (closeButton)
        closeButton->Object().SetActive(false);
    for (const Ref<SceneObject>& hidden : {leftBottom, rightBottom, beaconsTransform, cardinalPoints})
        Show(hidden, false);
    tasks.Run(CameraBlendingToViewport(index));

    if (IsPictureArea(index) && ViewportBG) {
        ViewportBG->Object().SetActive(true);
        ViewportBG->alpha = 0;
        if (viewportImage) {
            const std::size_t picture = std::size_t(index - int(ResortAreaNames::SkyLounge));
            viewportImage->SetTexture(picture < viewportSprites.size() ? viewportSprites[picture] : nullptr);
        }
        const float blend = brain ? brain->DefaultBlend().seconds : 0;
        fade.Stop();
        fade = tasks.Run(FadeViewport(true, std::max(0.f, blend - ViewportFadeSeconds)));
    } else if (ViewportBG && ViewportBG->Object().ActiveSelf()) {
        fade.Stop();
        fade = tasks.Run(FadeViewport(false, 0));
    }
}

Task<> ModelhouseResortVRUI::FadeViewport(bool in, float delay) {
    if (delay > 0)
        co_await Delay(delay);
    const float from = in ? 0.f : 1.f, to = in ? 1.f : 0.f;
    float elapsed = 0;
    while (ViewportBG) {
        elapsed += Time::Delta();
        if (elapsed >= ViewportFadeSeconds) {
            ViewportBG->alpha = to;
            if (!in)
                ViewportBG->Object().SetActive(false);
            co_return;
        }
        ViewportBG->alpha = Lerp(from, to, elapsed / ViewportFadeSeconds);
        co_await NextFrame();
    }
}

Task<> ModelhouseResortVRUI::CameraBlendingToViewport(int index) {
    isCameraBlending = true;
    if (objectCameraController)
        objectCameraController->SetEnable(false);
    if (resort->startVirtualCamera && objectCamera) {
        Place(*resort->startVirtualCamera, objectCamera->Object());
        resort->startVirtualCamera->fieldOfView = objectCamera->lens.fieldOfView;
        resort->startVirtualCamera->SetPriority(StartPriority);
        Live(resort->startVirtualCamera, true);
    }
    co_await EndOfFrame();

    const auto area = std::size_t(index);
    selectedViewportObject = area < resort->highlightObjects.size() ? resort->highlightObjects[area] : nullptr;
    if (resort->finishVirtualCamera && area < resort->CamTransforms.size() && resort->CamTransforms[area]) {
        Place(*resort->finishVirtualCamera, *resort->CamTransforms[area]);
        resort->finishVirtualCamera->fieldOfView = AreaFieldOfView;
        resort->finishVirtualCamera->SetPriority(FinishPriority);
        Live(resort->finishVirtualCamera, true);
    }
    if (coloring) {
        highlightRun.Stop();
        highlightRun = tasks.Run(coloring->HighlightSelectedObject(index, HighlightSeconds));
    }
    co_await WaitForGallery(index);
}

Task<> ModelhouseResortVRUI::WaitForGallery(int index) {
    co_await gallery.WaitForGallery(index);
    // Device back may have left the area meanwhile.
    if (currentSelectedViewportIndex != index)
        co_return;
    ShowBottomModal();
    if (backButton)
        backButton->Object().SetActive(true);
}

void ModelhouseResortVRUI::ShowBottomModal() {
    const int index = currentSelectedViewportIndex;
    Show(bottomModal, true);
    if (resortAreaTitle)
        resortAreaTitle->SetText(GetStringByKey(fmt::format("$str_ModelhouseResortModal_Title_{}", index)));
    if (resortDescription)
        resortDescription->SetText(GetStringByKey(fmt::format("$str_ModelhouseResortModal_Desc_{}", index)));
    gallery.HideGalleryButton();
    if (bottomModalAnim)
        bottomModalAnim->SetTrigger("Show");
}

void ModelhouseResortVRUI::OnCameraBlendComplete() {
    if (!isCameraBlending)
        return;
    isCameraBlending = false;
    Live(virtualCamera, false);
    if (resort) {
        Live(resort->startVirtualCamera, false);
        Live(resort->finishVirtualCamera, false);
    }
    if (currentSelectedViewportIndex < 0)
        Show(cardinalPoints, objectCameraController && objectCameraController->IsTopView());
    else if (IsPictureArea(currentSelectedViewportIndex) && coloring)
        Recolor([this] { return coloring->ChangeMaterialDayColors(HighlightSeconds); });
    FreeRig();
    ModelhouseEventHelper::FinishCameraBlend();
}

void ModelhouseResortVRUI::OnBackButtonClick() {
    if (isCameraBlending)
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "뒤로가기"}});
    PlayClick();
    BackToResortMain();
}

void ModelhouseResortVRUI::BackToResortMain() {
    if (isCameraBlending)
        return;
    if (bottomModalAnim)
        bottomModalAnim->SetTrigger("Hide");
    Show(areaList, false);
    if (backButton)
        backButton->Object().SetActive(false);
    currentSelectedViewportIndex = -1;
    if (ViewportBG && ViewportBG->Object().ActiveSelf()) {
        fade.Stop();
        fade = tasks.Run(FadeViewport(false, 0));
    }
    highlightRun.Stop();
    if (coloring)
        Recolor([this] { return coloring->BackToBackupColors(HighlightSeconds); });
    tasks.Run(CameraBlendingToMain());
}

Task<> ModelhouseResortVRUI::CameraBlendingToMain() {
    isCameraBlending = true;
    if (objectCameraController)
        objectCameraController->SetEnable(false);
    if (resort && resort->startVirtualCamera && objectCamera) {
        Place(*resort->startVirtualCamera, objectCamera->Object());
        resort->startVirtualCamera->fieldOfView = objectCamera->lens.fieldOfView;
        resort->startVirtualCamera->SetPriority(BackPriority);
        Live(resort->startVirtualCamera, true);
    }
    co_await EndOfFrame();
    gallery.ClearTextures();
    Live(virtualCamera, true);
}

void ModelhouseResortVRUI::OnClickVideoPlay() {
    PlayClick();
    UICollection().Open<ModelhouseWebViewUI>(
        ModelhouseWebViewUI::ModelhouseWebViewUIParam{.Interaction = param.Interaction,
                                                      .screenType = Screen_,
                                                      .Url = vimeoURL,
                                                      .MuteAmbientAudio = true,
                                                      .UseBackButton = false,
                                                      .UseAutoRotation = true});
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "영상보기"}, {"section_name", "메뉴"}});
}

void ModelhouseResortVRUI::ChangeTopView() {
    if (isCameraBlending || !objectCameraController)
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", "스카이뷰"}, {"status", objectCameraController->IsTopView() ? "off" : "on"}});
    PlayClick();
    objectCameraController->TopView();
}

void ModelhouseResortVRUI::ZoomIn() {
    if (isCameraBlending || !objectCameraController)
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "확대"}});
    PlayClick();
    objectCameraController->IncreaseZoomLevel();
}

void ModelhouseResortVRUI::ZoomOut() {
    if (isCameraBlending || !objectCameraController)
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "축소"}});
    PlayClick();
    objectCameraController->DecreaseZoomLevel();
}

void ModelhouseResortVRUI::HideTutorial() {
    PlayClick();
    Show(tutorialObject, false);
    FreeRig();
}

void ModelhouseResortVRUI::FreeRig() {
    // The fly-in, a blend and an area view each end in their own order: a marker tapped early in the fly-in has its
    // area's blend end before the flight does, and so whichever ends last frees the rig.
    if (objectCameraController)
        objectCameraController->SetEnable(currentSelectedViewportIndex < 0 && !isCameraBlending && !IsFlyingIn() &&
                                          !Shown(tutorialObject));
}

void ModelhouseResortVRUI::OnBackButtonEventReceived() {
    if (isCameraBlending)
        return;
    if (gallery.IsOpen())
        gallery.OnClickGalleryBackButton();
    else if (Shown(areaList))
        ToggleAreaList();
    else if (backButton && backButton->Object().ActiveSelf())
        OnBackButtonClick();
    else
        Close();
}

void ModelhouseResortVRUI::OnChangeResoluton(int width, int height) {
    if (target.Texture())
        FitCameraTexture({width, height});
}

void ModelhouseResortVRUI::Close() {
    if (isCameraBlending || !IsVisible())
        return;
    // The clock may be running to the night: the tour keeps the sky at its own hour, standing. Nothing of this
    // opening runs on into the next.
    tasks.StopAll();
    clock.StopClock();
    clock.SetEnvTime(resort_look::DayHour);
    if (coloring)
        coloring->RestoreColors();
    if (modelhouseManager)
        modelhouseManager->Covering().UncoverTour({.hud = true, .depthOfField = true, .reflection = true});
    if (param.Interaction)
        param.Interaction();
    ScreenUI::Close();
    Show(enviromentObjects, false);
    gallery.ClearTextures();
    UiHelper::State().OnChangeResoluton.Remove(this, &ModelhouseResortVRUI::OnChangeResoluton);
}

void ModelhouseResortVRUI::Release(ReleaseReason reason) {
    tasks.StopAll();
    clock.StopClock();
    ScreenUI::Release(reason);
}

void ModelhouseResortVRUI::ToggleDayNight(const std::string&, bool isOn) {
    if (isCameraBlending) {
        // The toggle has flipped under the finger already; it goes back to the state that the resort is in.
        if (toggleDayNight)
            toggleDayNight->SetOnWithoutNotify(!isOn);
        return;
    }
    clock.ToggleDayNight(isOn);
}

void ModelhouseResortVRUI::Recolor(const std::function<Task<>()>& run) {
    colorRun.Stop();
    colorRun = tasks.Run(run());
}

// Helpers

void ModelhouseResortVRUI::PlayClick() const {
    if (modelhouseManager)
        modelhouseManager->AudioController().PlayUISFX();
}

void ModelhouseResortVRUI::Record(PinpointEventType type, EventAttributes attributes) const {
    RecordTourEvent(type, Screen_, {}, attributes);
}

}  // namespace plinth::modelhouse
