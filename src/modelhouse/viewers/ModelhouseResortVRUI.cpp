/*
 * Runs the resort viewer's screen and passes input on to the rig, the clock, the gallery and the
 * area view. Initialize finds and wires the widgets, and Begin clears what an earlier opening
 * left, attaches the resort and starts the fly-in. Named animation events lead on from there:
 * "CameraFinish" ends the flight, shows the controls and lets FreeRig decide whether the rig may
 * move. In each frame Do either follows the flight or feeds the collected drags to the rig, and
 * does neither during a blend. Close stops the tasks before it puts the hour and the colours back.
 */
#include "modelhouse/viewers/ModelhouseResortVRUI.h"

#include "engine/animation/Animator.h"
#include "engine/cameras/CameraBlendEventHelper.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/StringTable.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/ResortColoring.h"
#include "ui/core/AnimationEventCallback.h"
#include "ui/core/WidgetOwner.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {
namespace {

constexpr auto Screen_ = ScreenType::PLINTH_SALE3DTOUR_VIEW_RESORT_COMPLEX;
// The overview's viewpoint, between those that the area view blends through.
constexpr int MainPriority = 10;
constexpr int TopZoomLevel = 4;

}  // namespace

// The helpers get callbacks and references, not values, because param, resort and coloring change
// with the openings. The loader, for one, is fetched from param when the gallery asks for it.
ModelhouseResortVRUI::ModelhouseResortVRUI()
    : clock(
          tasks, [this] { PlayClick(); }, [this](const std::function<Task<>()>& run) { Recolor(run); }),
      gallery(
          tasks, [this] { PlayClick(); }, [this] { return param.galleryLoader.Get(); }),
      areaView(tasks, gallery, resort, coloring) {}

// Defaulted here, where ResortColoring's header is included, because a unique_ptr can destroy its
// object only where the type is complete.
ModelhouseResortVRUI::~ModelhouseResortVRUI() = default;

void ModelhouseResortVRUI::Initialize() {
    ScreenUI::Initialize();
    SceneObject& root = Object();
    const auto named = [&](std::string_view name) { return root.FindDescendant(name); };
    background = named("background");
    objectTexture = Find<RawImage>("CameraTexture");
    safeArea = named("safe_area");
    areaList = named("area_list");
    leftBottom = named("LeftBottom");
    rightBottom = named("RightBottom");
    touchIcon = named("TouchIcon");
    cardinalPoints = named("CardinalPoints");
    tutorialObject = named("tutorial");
    Show(touchIcon, true);

    objectCamera = root.GetComponentInChildren<Camera>(Inactive::Include);
    Ref<CameraBrain> brain;
    if (objectCamera) {
        // These are the two layers that AttachResort gives to the model and its trees, so the two
        // places have to change together.
        if (objectTexture)
            target.Attach(*objectCamera, *objectTexture,
                          LayerMask::Of(ModelHouseLayer::ResortObject, ModelHouseLayer::Tree));
        brain = objectCamera->Object().GetComponent<CameraBrain>();
        blendWatcher = objectCamera->Object().GetComponent<CameraBlendEventHelper>();
    }
    objectCameraController = root.GetComponentInChildren<ObjectCameraController>(Inactive::Include);
    if (const Ref<SceneObject> main = named("MainVirtualCamera"))
        virtualCamera = main->GetComponent<VirtualCamera>();
    if (objectTexture) {
        if (auto* drags = objectTexture->Object().TryGet<DragTrigger>())
            drags->dragged.Add(this, [this](const PointerEvent& event) { OnDrag(event); });
        if (auto* presses = objectTexture->Object().TryGet<EventTrigger>())
            presses->pointerUp.Add(this, [this](const PointerEvent& event) { OnPointUpBackground(event); });
    }

    // Has to come before Attach, which copies closeButton and backButton; both are still empty
    // until the handlers are wired.
    WireHandlers();
    areaView.Attach(
        *this, {.objectCamera = objectCamera, .brain = brain, .main = virtualCamera}, objectCameraController,
        {.areaList = areaList,
         .leftBottom = leftBottom,
         .rightBottom = rightBottom,
         .cardinalPoints = cardinalPoints,
         .closeButton = closeButton,
         .backButton = backButton},
        {.click = [this] { PlayClick(); },
         .record = [this](PinpointEventType type, EventAttributes attributes) { Record(type, std::move(attributes)); },
         .recolor = [this](const std::function<Task<>()>& run) { Recolor(run); },
         .freeRig = [this] { FreeRig(); }});
    if (auto* events = root.TryGet<AnimationEventCallback>())
        events->OnAnimationEventCallback.Add(this, &ModelhouseResortVRUI::OnAnimationEvent);
    if (objectCameraController) {
        objectCameraController->SetTopViewAngle(270, 0);
        objectCameraController->SetOnTopViewCallback([this] { Show(cardinalPoints, true); });
        // A move that stays within the top view leaves the cardinal points showing; only one that
        // has left it hides them.
        objectCameraController->SetOnMoveCallback([this] {
            if (!objectCameraController->IsTopView())
                Show(cardinalPoints, false);
        });
    }
    // Begin leaves this flag alone, so the tutorial comes up at the end of the first fly-in and
    // not at later openings.
    tutorialShown = false;
}

void ModelhouseResortVRUI::WireHandlers() {
    AddButtonClickEvent("videoplayButton", [this] { OnClickVideoPlay(); });
    AddButtonClickEvent("button_topview", [this] { ChangeTopView(); });
    AddButtonClickEvent("area_list_button", [this] { OnClickListMenuButton(); });
    AddButtonClickEvent("button_zoomin", [this] { ZoomIn(); });
    AddButtonClickEvent("button_zoomout", [this] { ZoomOut(); });
    AddButtonClickEvent("BackButtonAtGallery", [this] { gallery.OnClickGalleryBackButton(); });
    // The selected area is read at the click, so one handler serves whichever area is open.
    const Ref<Button> galleryButton =
        AddButtonClickEvent("GalleryButton", [this] { gallery.OnClickGalleryButton(areaView.SelectedArea()); });
    toggleDayNight = AddToggleClickEvent("toggle_daynight",
                                         [this](const std::string& name, bool isOn) { ToggleDayNight(name, isOn); });
    AddButtonClickEvent("tutorial", [this] { HideTutorial(); });
    // "Close" lies inside the safe area, so only this handler closes the screen, once.
    closeButton = AddButtonClickEvent("Close", [this] { Close(); });
    backButton = AddButtonClickEvent("Back", [this] { areaView.OnBackButtonClick(); });
    backButtonAtModal = AddButtonClickEvent("BackButtonAtModal", [this] { areaView.OnBackButtonClick(); });
    const Ref<Button> prev =
        AddButtonClickEvent("PrevImageButton", [this] { gallery.OnClickGalleryPrevImageButton(); });
    const Ref<Button> next =
        AddButtonClickEvent("NextImageButton", [this] { gallery.OnClickGalleryNextImageButton(); });

    SceneObject& root = Object();
    // The clock and the gallery take the toggle and the buttons that the calls above returned, and
    // are therefore attached last.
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
    // An opening that brings no Param keeps the values already held, the model among them.
    if (const Param* given = opening.As<Param>())
        param = *given;
    if (modelhouseManager)
        modelhouseManager->Covering().CoverTour({.hud = true, .depthOfField = true, .reflection = true});

    // An earlier opening may have been left in an area, in the gallery or with the list up.
    areaView.Reset();

    if (param.resortModel)
        AttachResort();
    if (virtualCamera) {
        // OnCameraBlendComplete switches this camera off after a blend, so each opening makes it
        // live again. During the fly-in Do moves it along the resort's path.
        virtualCamera->SetPriority(MainPriority);
        SetCameraLive(virtualCamera, true);
    }

    areaView.HideViewport();
    // The safe area holds the controls and stays hidden during the flight; "CameraFinish" shows
    // it.
    for (const Ref<SceneObject>& hidden : {safeArea, areaList, cardinalPoints})
        Show(hidden, false);
    gallery.Reset();
    // Comes after AttachResort, because the markers are pinned to the highlight objects of the
    // resort that is open now.
    areaView.PinMarkers();

    // The rig keeps still until FreeRig finds that nothing holds it any longer.
    if (objectCameraController)
        objectCameraController->SetEnable(false);
    if (resort) {
        for (const Ref<SceneObject>& light : resort->spotLights)
            Show(light, false);
        if (resort->FillInAnimator) {
            // Enabling the animator also marks the flight as under way: IsFlyingIn reads this
            // state, and "CameraFinish" ends it by disabling the animator.
            resort->FillInAnimator->SetEnabled(true);
            resort->FillInAnimator->SetTrigger("Fill_In");
        }
    }
    clock.InitilizeResortEnv();

    // Removing before adding leaves a single subscription even if Begin runs twice with no Close
    // between.
    UiHelper::State().OnChangeResoluton.Remove(this, &ModelhouseResortVRUI::OnChangeResoluton);
    UiHelper::State().OnChangeResoluton.Add(this, &ModelhouseResortVRUI::OnChangeResoluton);
    // Drags left over from an earlier opening would otherwise turn the rig at its first update.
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
    // Has to follow the recursive call above, which would put trees lying under the model back
    // into the resort's own layer.
    for (const Ref<SceneObject>& tree : resort->TreesObjects)
        if (tree)
            tree->SetLayer(ModelHouseLayer::Tree);
    enviromentObjects = param.enviromentObjects;
    for (const Ref<VirtualCamera>& camera : {resort->startVirtualCamera, resort->finishVirtualCamera})
        if (camera) {
            // At 0 and switched off, both stay below the main camera until the area view places
            // them and raises their priority.
            camera->SetPriority(0);
            SetCameraLive(camera, false);
        }
    if (objectCameraController) {
        objectCameraController->SetTopViewOffset(0, 4);
        objectCameraController->AttachObjects(modelObject, enviromentObjects);
    }
    // Fitted at each attach, since Close ends the subscription to size changes and one that came
    // while the viewer was closed would be missed.
    FitCameraTexture({Screen::Width(), Screen::Height()});
    if (blendWatcher) {
        // The model may be attached many times, and without the removal one finished blend would
        // call the area view once for each attach.
        blendWatcher->onCameraBlendCompleteEvent.RemoveAll(this);
        blendWatcher->onCameraBlendCompleteEvent.Add(
            this, [this](const Ref<VirtualCamera>&, const Ref<VirtualCamera>&) { areaView.OnCameraBlendComplete(); });
    }
    // The assignment destroys the previous ResortColoring, so the clock is given the new pointer
    // at once. The area view needs no such call, as it refers to the unique_ptr itself.
    coloring = std::make_unique<ResortColoring>(*resort);
    clock.Use(coloring.get());
    areaView.SetViewportPictures(resort->viewportPictures);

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

bool ModelhouseResortVRUI::IsFlyingIn() const {
    return resort && resort->FillInAnimator && resort->FillInAnimator->Enabled();
}

// One handler for two sources, the resort's fly-in animator and the screen's own animation. A name
// it does not know is ignored.
void ModelhouseResortVRUI::OnAnimationEvent(const std::string& name) {
    if (name == "ResetUICamera") {
        if (resort && resort->CameraPath && virtualCamera)
            PlaceCamera(*virtualCamera, *resort->CameraPath);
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
        // Comes last because FreeRig checks both the animator, disabled above, and the tutorial,
        // perhaps just shown. If the tutorial is up the rig stays held until HideTutorial asks
        // again.
        FreeRig();
    } else if (name == "Show") {
        areaView.OnModalShown();
    } else if (name == "Hide") {
        areaView.OnModalHidden();
    }
}

void ModelhouseResortVRUI::Do() {
    ScreenUI::Do();
    if (areaView.IsCameraBlending() || !IsVisible())
        return;
    if (IsFlyingIn()) {
        // The flight moves CameraPath, and the main virtual camera is set to it anew in each
        // frame. IsFlyingIn has already established that there is a resort, so only the path and
        // the camera are tested.
        if (resort->CameraPath && virtualCamera)
            PlaceCamera(*virtualCamera, *resort->CameraPath);
        return;
    }
    if (objectCameraController)
        objectCameraController->UpdateController(DragEvents);
    // Several drags can arrive between two frames. They are dropped once the rig has read them, or
    // the next frame would apply them again.
    DragEvents.clear();
    areaView.UpdateMarkers(Shown(areaList));
    if (gallery.IsOpen())
        gallery.UpdateGalleryArrows();
}

void ModelhouseResortVRUI::OnDrag(const PointerEvent& event) {
    DragEvents.push_back(event);
}

// The release that ends a drag arrives here too and is turned away, otherwise turning the model
// would close the list. A plain tap closes the list first, and leaves the area only when no list
// is up.
void ModelhouseResortVRUI::OnPointUpBackground(const PointerEvent& event) {
    if (event.dragging)
        return;
    if (Shown(areaList))
        ToggleAreaList();
    else if (Shown(backButton))
        areaView.OnBackButtonClick();
}

void ModelhouseResortVRUI::OnClickListMenuButton() {
    if (areaView.IsCameraBlending())
        return;
    // Initialize shows this icon, and opening the list for the first time puts it away; Begin does
    // not bring it back.
    Show(touchIcon, false);
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "메뉴"}});
    ToggleAreaList();
}

void ModelhouseResortVRUI::ToggleAreaList() {
    PlayClick();
    Show(areaList, !Shown(areaList));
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
    if (areaView.IsCameraBlending() || !objectCameraController)
        return;
    // The rig is asked before TopView() changes it, so the status is the opposite of the view at
    // the click: in the top view it is "off".
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", "스카이뷰"}, {"status", objectCameraController->IsTopView() ? "off" : "on"}});
    PlayClick();
    objectCameraController->TopView();
}

void ModelhouseResortVRUI::ZoomIn() {
    if (areaView.IsCameraBlending() || !objectCameraController)
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "확대"}});
    PlayClick();
    objectCameraController->IncreaseZoomLevel();
}

void ModelhouseResortVRUI::ZoomOut() {
    if (areaView.IsCameraBlending() || !objectCameraController)
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "축소"}});
    PlayClick();
    objectCameraController->DecreaseZoomLevel();
}

void ModelhouseResortVRUI::HideTutorial() {
    PlayClick();
    // Hidden before FreeRig is called, as a tutorial that still shows would keep the rig held.
    Show(tutorialObject, false);
    FreeRig();
}

// This can hold the rig as well as free it: when a blend ends in area 3 the index is not below 0,
// so the rig is disabled.
void ModelhouseResortVRUI::FreeRig() {
    // The fly-in, a blend and an area view each end in their own order: a marker tapped early in the fly-in has its
    // area's blend end before the flight does, and so whichever ends last frees the rig.
    if (objectCameraController)
        objectCameraController->SetEnable(areaView.SelectedArea() < 0 && !areaView.IsCameraBlending() &&
                                          !IsFlyingIn() && !Shown(tutorialObject));
}

// Undoes one layer at a time, from the top: the gallery, then the list, then the area, and at last
// the screen itself. During a blend the press does nothing.
void ModelhouseResortVRUI::OnBackButtonEventReceived() {
    if (areaView.IsCameraBlending())
        return;
    if (gallery.IsOpen())
        gallery.OnClickGalleryBackButton();
    else if (Shown(areaList))
        ToggleAreaList();
    else if (Shown(backButton))
        areaView.OnBackButtonClick();
    else
        Close();
}

void ModelhouseResortVRUI::OnChangeResoluton(int width, int height) {
    if (target.Texture())
        FitCameraTexture({width, height});
}

void ModelhouseResortVRUI::Close() {
    // A blend is left to finish before the screen can close, and a call on a screen that is not
    // visible does not uncover the tour or end the interaction again.
    if (areaView.IsCameraBlending() || !IsVisible())
        return;
    // The clock may be running to the night: the tour keeps the sky at its own hour, standing. Nothing of this
    // opening runs on into the next.
    tasks.StopAll();
    clock.StopClock();
    clock.SetEnvTime(resort_look::DayHour);
    // Follows StopAll, so that no recolouring task still running can write over the restored
    // colours.
    if (coloring)
        coloring->RestoreColors();
    // The same three flags as in Begin, so that exactly what the opening covered is uncovered.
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
    // Release may come without Close, so it stops the tasks and the clock itself, before the base
    // class lets the screen go.
    tasks.StopAll();
    clock.StopClock();
    ScreenUI::Release(reason);
}

// A refused tap that arrives as true sets the toggle back to false, and SetOnWithoutNotify does so
// without raising this handler again.
void ModelhouseResortVRUI::ToggleDayNight(const std::string&, bool isOn) {
    if (areaView.IsCameraBlending()) {
        // The toggle has flipped under the finger already; it goes back to the state that the resort is in.
        if (toggleDayNight)
            toggleDayNight->SetOnWithoutNotify(!isOn);
        return;
    }
    clock.ToggleDayNight(isOn);
}

// The clock and the area view both change colours through here, which keeps one change running at
// a time. The earlier run is stopped before run() is called, so the new task is made only when
// nothing else is changing the colours.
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
