/*
 * Takes the resort viewer into one area and back by handing the picture from one virtual camera to
 * another. Selecting an area hides the overview's controls and runs a task that places the
 * resort's two cameras, starts the highlight and waits for the photos; the end of the blend
 * arrives separately, through OnCameraBlendComplete. Going back restores the colours and blends to
 * the main camera, while the controls return when the modal's animation reports its end. The steps
 * share the selected index, by which late work tells whether its area is still current, and the
 * blending flag, which turns taps away until a blend is over.
 */
#include "modelhouse/viewers/ModelhouseResortVRAreaView.h"

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/util/EnumNames.h"
#include "framework/diagnostics/StringTable.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/ResortColoring.h"
#include "modelhouse/viewers/ResortGallery.h"
#include "ui/core/WidgetOwner.h"
#include "ui/widgets/Followers.h"

#include <charconv>

namespace plinth::modelhouse {
namespace {

// The brain follows the live virtual camera of the highest priority. The resort's start camera takes over from the
// overview's on the way out and gives way to it on the way back; the area's viewpoint is above both.
constexpr int StartPriority = 11, BackPriority = 9, FinishPriority = 12;
constexpr std::string_view NearViewMark = "_near";

bool IsPictureArea(int index) {
    return index == int(ResortAreaNames::SkyLounge) || index == int(ResortAreaNames::InfinityPool);
}

/// A marker's area: the number before its first "_"; anything else is the first area.
int AreaOfMarker(std::string_view name) {
    // "7_near" gives 7, and a name without "_" is read whole. Reading stops at the first character
    // that is not a digit, so "3a_x" gives 3, while "x_1" has no number to read and gives 0. The
    // number may still be negative or above the last area, so the caller checks its range.
    const std::string_view first = name.substr(0, name.find('_'));
    int area = 0;
    if (std::from_chars(first.data(), first.data() + first.size(), area).ec != std::errc())
        return 0;
    return area;
}

}  // namespace

void PlaceCamera(VirtualCamera& camera, const SceneObject& at) {
    camera.Object().SetPosition(at.Position());
    camera.Object().SetRotation(at.Rotation());
}

// The component and its object are switched together, since an enabled camera on an inactive
// object would still not be live.
void SetCameraLive(const Ref<VirtualCamera>& camera, bool live) {
    if (camera) {
        camera->SetEnabled(live);
        camera->Object().SetActive(live);
    }
}

// Indexed by ResortAreaNames, so the order here has to follow that enum.
const std::array<std::string_view, ResortAreaCount> ModelhouseResortVRAreaView::buttonNames = {
    "타워형",   "테라스형",   "스카이라운지", "인피니티풀", "골프연습장", "피트니스",
    "판매시설", "콘도미니엄", "30m다이빙풀",  "가든형스파", "글램핑장",   "유적공원"};

// Areas 0 and 1 form the first group, 2 to 5 the second and 6 to 11 the third: area 5 passes the
// first test, is not below 2, and so gets the last name on the line.
std::string_view ModelhouseResortVRAreaView::DialogName(int area) {
    if (area >= 6)
        return "리조트시설";
    return area < 2 ? "생활형숙박시설" : "부대시설";
}

// The references bind to the viewer's own variables and not to what these hold, so they can be
// bound while both are still empty. The variables have to outlive this object.
ModelhouseResortVRAreaView::ModelhouseResortVRAreaView(TaskScope& tasks, ResortGallery& gallery,
                                                       const Ref<ModelhouseResort>& resort,
                                                       const std::unique_ptr<ResortColoring>& coloring)
    : tasks(tasks), gallery(gallery), resort(resort), coloring(coloring) {}

void ModelhouseResortVRAreaView::Attach(WidgetOwner& screen, Cameras viewer, Ref<ObjectCameraController> rig,
                                        Controls shown, Host given) {
    cameras = std::move(viewer);
    objectCameraController = std::move(rig);
    controls = std::move(shown);
    host = std::move(given);

    SceneObject& root = screen.Object();
    ViewportBG = screen.Find<CanvasGroup>("ViewportBG");
    if (ViewportBG)
        if (const auto images = ViewportBG->Object().GetComponentsInChildren<RawImage>(Inactive::Include);
            !images.empty())
            viewportImage = images.front();
    beaconsTransform = root.FindDescendant("Beacons");
    bottomModal = root.FindDescendant("BottomModal");
    resortAreaTitle = screen.Find<Text>("Title");
    resortDescription = screen.Find<Text>("Desc");
    bottomModalAnim = root.GetComponent<Animator>();
    if (beaconsTransform)
        for (const Ref<SceneObject>& marker : beaconsTransform->Children()) {
            // The children's order is kept, because PinMarkers pairs markers with areas by
            // position. A near-view marker goes into both lists.
            beacons.push_back(marker);
            if (marker->Name().ends_with(NearViewMark))
                nearViewBeacons.push_back(marker);
            if (Button* button = marker->TryGet<Button>())
                button->clicked.Add(&screen, [this, marker] {
                    if (marker)
                        OnClickBeaconButton(*marker);
                });
        }
    if (controls.areaList)
        for (int area = 0; area < ResortAreaCount; ++area)
            if (const Ref<SceneObject> entry = controls.areaList->FindDescendant(fmt::format("area_{}", area)))
                if (Button* button = entry->TryGet<Button>())
                    button->clicked.Add(&screen, [this, area] { OnClickAreaButton(area); });
}

// The blending flag is cleared as well: while it is set every tap is turned away, and otherwise
// only the report of a finished blend lowers it.
void ModelhouseResortVRAreaView::Reset() {
    currentSelectedViewportIndex = -1;
    selectedViewportObject = nullptr;
    isCameraBlending = false;
    Show(bottomModal, false);
    Show(controls.backButton, false);
    Show(controls.closeButton, true);
    Show(controls.leftBottom, true);
    Show(controls.rightBottom, true);
}

void ModelhouseResortVRAreaView::HideViewport() {
    Show(ViewportBG, false);
}

void ModelhouseResortVRAreaView::PinMarkers() {
    if (!resort)
        return;
    // Marker i follows highlight object i, so the children of "Beacons" have to stand in the order
    // of the areas, whereas a tap goes by the number in the marker's name. The shorter of the two
    // lists sets how many are paired.
    for (std::size_t i = 0; i < beacons.size() && i < resort->highlightObjects.size(); ++i)
        if (FollowTargetObjectUI* follower = beacons[i]->TryGet<FollowTargetObjectUI>())
            follower->SetTarget(cameras.objectCamera, resort->highlightObjects[i]);
    Show(beaconsTransform, true);
}

// Near-view markers are also in the full list, so the second pass has to come after the first to
// have the last word on them.
void ModelhouseResortVRAreaView::UpdateMarkers(bool listShown) {
    for (const Ref<SceneObject>& marker : beacons)
        Show(marker, !listShown);
    if (!listShown && objectCameraController)
        for (const Ref<SceneObject>& marker : nearViewBeacons)
            Show(marker, objectCameraController->IsNearView());
}

// The range is checked before CanEnter and the name table use the index. CanEnter comes before the
// record and the click sound, so an area that is refused causes neither.
void ModelhouseResortVRAreaView::OnClickAreaButton(int index) {
    if (isCameraBlending || index < 0 || index >= ResortAreaCount || !CanEnter(index))
        return;
    host.record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", std::string(buttonNames[std::size_t(index)])},
                                                     {"dialog_name", std::string(DialogName(index))},
                                                     {"section_name", "메뉴"}});
    host.click();
    SelectResortArea(index);
}

void ModelhouseResortVRAreaView::OnClickBeaconButton(const SceneObject& button) {
    if (isCameraBlending)
        return;
    // A number outside 0 to 11 becomes area 0 here, where the list's handler would ignore it:
    // "12_near" opens the tower.
    int index = AreaOfMarker(button.Name());
    if (index < 0 || index >= ResortAreaCount)
        index = 0;
    if (!CanEnter(index))
        return;
    host.click();
    host.record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", std::string(buttonNames[std::size_t(index)])},
                                                     {"dialog_name", std::string(DialogName(index))}});
    SelectResortArea(index);
}

// Only the first lack is logged: the gallery is asked once the model has nothing missing. Having
// no resort counts as a lack too, and CameraBlendingToViewport relies on that when it uses the
// resort without testing it.
bool ModelhouseResortVRAreaView::CanEnter(int index) const {
    std::string_view missing = resort ? resort->MissingForArea(index) : "no model";
    if (missing.empty() && !gallery.Lists(index))
        missing = "no entry in the list of photos";
    if (missing.empty())
        return true;
    Log::Error("The resort's area {} has {}, and is not shown", NameOf(ResortAreaNames(index)), missing);
    return false;
}

void ModelhouseResortVRAreaView::SelectResortArea(int index) {
    // Set before the tasks start, since WaitForGallery compares its own index with this one to
    // learn whether the visitor is still in the area.
    currentSelectedViewportIndex = index;
    Show(controls.areaList, false);
    Show(controls.closeButton, false);
    for (const Ref<SceneObject>& hidden :
         {controls.leftBottom, controls.rightBottom, beaconsTransform, controls.cardinalPoints})
        Show(hidden, false);
    tasks.Run(CameraBlendingToViewport(index));

    if (IsPictureArea(index) && ViewportBG) {
        ViewportBG->Object().SetActive(true);
        ViewportBG->alpha = 0;
        if (viewportImage) {
            // SkyLounge is 2 and InfinityPool is 3, so the pool takes picture 3 - 2 = 1. If the
            // resort brought fewer pictures the texture is cleared, and the last area's picture
            // does not stay.
            const std::size_t picture = std::size_t(index - int(ResortAreaNames::SkyLounge));
            viewportImage->SetTexture(picture < viewportSprites.size() ? viewportSprites[picture] : nullptr);
        }
        // The fade is timed to end with the blend: a blend of 2 seconds gives a delay of 2 - 0.3 =
        // 1.7 seconds and then the fade of 0.3. For a blend shorter than the fade the delay is
        // held at 0.
        const float blend = cameras.brain ? cameras.brain->DefaultBlend().seconds : 0;
        fade.Stop();
        fade = tasks.Run(FadeViewport(true, std::max(0.f, blend - ViewportFadeSeconds)));
    } else if (Shown(ViewportBG)) {
        fade.Stop();
        fade = tasks.Run(FadeViewport(false, 0));
    }
}

Task<> ModelhouseResortVRAreaView::FadeViewport(bool in, float delay) {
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

// A blend begins where the viewer's camera stands, through the resort's start camera, and the rig keeps still until it
// ends.
void ModelhouseResortVRAreaView::StartBlend(int priority) {
    // Stays set until OnCameraBlendComplete, so a blend that is started has to be one that the
    // brain will finish.
    isCameraBlending = true;
    if (objectCameraController)
        objectCameraController->SetEnable(false);
    const Ref<Camera>& objectCamera = cameras.objectCamera;
    if (resort && resort->startVirtualCamera && objectCamera) {
        // Taking over the drawing camera's place, rotation and field of view lets the start camera
        // step in without a jump. On the way out its 11 beats the main camera's 10; on the way
        // back its 9 loses to it.
        PlaceCamera(*resort->startVirtualCamera, objectCamera->Object());
        resort->startVirtualCamera->fieldOfView = objectCamera->lens.fieldOfView;
        resort->startVirtualCamera->SetPriority(priority);
        SetCameraLive(resort->startVirtualCamera, true);
    }
}

Task<> ModelhouseResortVRAreaView::CameraBlendingToViewport(int index) {
    StartBlend(StartPriority);
    // For the rest of this frame the start camera is the highest one live, which lets the brain
    // take it up. The finish camera, at 12, outranks it only afterwards, so the blend runs from
    // the one to the other.
    co_await EndOfFrame();

    const auto area = std::size_t(index);
    selectedViewportObject = area < resort->highlightObjects.size() ? resort->highlightObjects[area] : nullptr;
    if (resort->finishVirtualCamera && area < resort->CamTransforms.size() && resort->CamTransforms[area]) {
        PlaceCamera(*resort->finishVirtualCamera, *resort->CamTransforms[area]);
        resort->finishVirtualCamera->fieldOfView = AreaFieldOfView;
        resort->finishVirtualCamera->SetPriority(FinishPriority);
        SetCameraLive(resort->finishVirtualCamera, true);
    }
    if (coloring) {
        // The handle is kept so that BackToResortMain can stop a highlight still running before it
        // restores the colours.
        highlightRun.Stop();
        highlightRun = tasks.Run(coloring->HighlightSelectedObject(index, HighlightSeconds));
    }
    co_await WaitForGallery(index);
}

Task<> ModelhouseResortVRAreaView::WaitForGallery(int index) {
    co_await gallery.WaitForGallery(index);
    // Device back may have left the area meanwhile.
    if (currentSelectedViewportIndex != index)
        co_return;
    ShowBottomModal();
    Show(controls.backButton, true);
}

// The texts are looked up by the area's number, so area 3 takes
// "$str_ModelhouseResortModal_Title_3". The gallery's button stays hidden while the modal comes in
// and returns in OnModalShown, when the animation triggered here reports back.
void ModelhouseResortVRAreaView::ShowBottomModal() {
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

void ModelhouseResortVRAreaView::OnModalShown() {
    gallery.ShowGalleryButton(currentSelectedViewportIndex);
}

// The cardinal points are left out, because OnCameraBlendComplete decides on them by the rig's
// view. Showing the markers' parent is enough, as UpdateMarkers then sets each marker.
void ModelhouseResortVRAreaView::OnModalHidden() {
    Show(controls.closeButton, true);
    for (const Ref<SceneObject>& shown : {controls.leftBottom, controls.rightBottom, beaconsTransform})
        Show(shown, true);
    Show(controls.backButton, false);
    Show(bottomModal, false);
}

// Serves both directions: a negative index means that the blend ended in the overview. A blend
// that StartBlend did not begin finds the flag down and is ignored.
void ModelhouseResortVRAreaView::OnCameraBlendComplete() {
    if (!isCameraBlending)
        return;
    isCameraBlending = false;
    // With all three cameras off, the brain has none of them to follow once the rig is free to
    // move. CameraBlendingToMain makes the main one live again for the way back.
    SetCameraLive(cameras.main, false);
    if (resort) {
        SetCameraLive(resort->startVirtualCamera, false);
        SetCameraLive(resort->finishVirtualCamera, false);
    }
    if (currentSelectedViewportIndex < 0)
        Show(controls.cardinalPoints, objectCameraController && objectCameraController->IsTopView());
    else if (IsPictureArea(currentSelectedViewportIndex) && coloring)
        host.recolor([this] { return coloring->ChangeMaterialDayColors(HighlightSeconds); });
    // Has to follow the clearing of the flag above, since the viewer's FreeRig asks
    // IsCameraBlending and would keep the rig still.
    host.freeRig();
    ModelhouseEventHelper::FinishCameraBlend();
}

void ModelhouseResortVRAreaView::OnBackButtonClick() {
    if (isCameraBlending)
        return;
    host.record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "뒤로가기"}});
    host.click();
    BackToResortMain();
}

void ModelhouseResortVRAreaView::BackToResortMain() {
    if (isCameraBlending)
        return;
    if (bottomModalAnim)
        bottomModalAnim->SetTrigger("Hide");
    Show(controls.areaList, false);
    Show(controls.backButton, false);
    // From here a gallery wait still running finds another index and leaves the modal closed, and
    // the end of the blend takes the overview's branch.
    currentSelectedViewportIndex = -1;
    if (Shown(ViewportBG)) {
        fade.Stop();
        fade = tasks.Run(FadeViewport(false, 0));
    }
    // Stopped first so that the highlight and the return of the colours do not run at the same
    // time.
    highlightRun.Stop();
    if (coloring)
        host.recolor([this] { return coloring->BackToBackupColors(HighlightSeconds); });
    tasks.Run(CameraBlendingToMain());
}

// The start camera is live without the main one until the frame ends. Then the main camera joins
// with its higher priority, and the brain blends from the area to the overview.
Task<> ModelhouseResortVRAreaView::CameraBlendingToMain() {
    StartBlend(BackPriority);
    co_await EndOfFrame();
    gallery.ClearTextures();
    SetCameraLive(cameras.main, true);
}

}  // namespace plinth::modelhouse
