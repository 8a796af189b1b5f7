/*
 * Shows a list of downloaded pictures one at a time, to be paged, pinched and dragged. Each
 * picture is fetched when it is first wanted and kept until the popup closes; a counter of
 * openings marks downloads that belong to an earlier one. While fingers are down, `Do` moves and
 * scales the picture and notes where it ought to come to rest; once they are lifted, it eases
 * scale and position there. Progress for both runs from 0 to 1, and 1 means at rest.
 */
#include "modelhouse/unopened/ModelhouseImageViewPopup.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/input/PlinthInput.h"
#include "framework/net/TextureDownload.h"
#include "framework/net/WebRequestException.h"
#include "modelhouse/core/TourCover.h"
#include "ui/widgets/PinchZoom.h"

namespace plinth::modelhouse {

namespace {

/// How quickly an eased return closes in on its end.
constexpr float EaseRate = 5;
/// The approach would never quite arrive: this close, it has.
constexpr float EaseArrived = 1e-3f;

}  // namespace

// Measures, per axis, how far an edge of the picture lies inside the frame; subtracting it from
// the position closes the gap. For a frame 100 wide at 0 and a picture 200 wide at 70, the low
// edges are -30 and -50, so the gap is 20 and the picture belongs at 50. Zero means that the frame
// is covered. If both edges lie inside, the high one decides.
Vec2 GapToClose(Vec2 picture, Vec2 pictureSize, Vec2 frame, Vec2 frameSize) {
    Vec2 gap{};
    for (int axis : {0, 1}) {
        const float high = picture[axis] + pictureSize[axis] / 2, frameHigh = frame[axis] + frameSize[axis] / 2;
        const float low = picture[axis] - pictureSize[axis] / 2, frameLow = frame[axis] - frameSize[axis] / 2;
        if (high < frameHigh)
            gap[axis] = high - frameHigh;
        else if (low > frameLow)
            gap[axis] = low - frameLow;
    }
    return gap;
}

// Covers a share of what is left, so it starts fast and slows down: with frames of 0.02, 0 goes to
// 0.1 and then 0.19. From 0.999 on it returns exactly 1, as it does when a long frame overshoots.
float EaseOn(float time, float deltaTime) {
    const float next = time + deltaTime * (1 - time) * EaseRate;
    return next >= 1 - EaseArrived ? 1.f : next;
}

void ModelhouseImageViewPopup::Initialize() {
    ScreenUI::Initialize();
    // Takes an object that has both the name and the wanted component; one with the name alone
    // does not end the search. The assignment is part of the test.
    const auto find = [this]<class T>(std::string_view name, Ref<T>& into) {
        Object().Require("sys_root/BasePanel").AnyDescendant([&](SceneObject& it) {
            return it.Name() == name && (into = it.GetComponent<T>());
        });
    };
    find("ReturnButton", returnButton);
    find("left_btn", leftButton);
    find("right_btn", rightButton);
    find("center", centerPosition);
    find("Image", image);
    zoomTargetRt = image->Transform();
    returnButton->clicked.Add(this, &ModelhouseImageViewPopup::OnClickReturn);
    leftButton->clicked.Add(this, &ModelhouseImageViewPopup::OnClickLeft);
    rightButton->clicked.Add(this, &ModelhouseImageViewPopup::OnClickRight);
}

void ModelhouseImageViewPopup::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    const ModelhouseImageViewPopupParam& opened = param.Require<ModelhouseImageViewPopupParam>();
    urls = opened.Urls;
    onClickReturn = opened.OnClickReturn;
    // Makes downloads still running from an earlier opening stale, as their index would refer to
    // another list.
    ++opening;
    currentImageUrlIndex = 0;
    // One slot per address, null until its picture has arrived.
    sprites.assign(urls.size(), nullptr);
    leftButton->Object().SetActive(urls.size() > 1);
    rightButton->Object().SetActive(urls.size() > 1);
    // The pictures cover the tour's controls and bubbles.
    tourCovering->CoverTour({.hud = true});
    SetImage(0);
}

void ModelhouseImageViewPopup::OnClickLeft() {
    if (urls.empty())
        return;
    // Wraps from the first to the last, 0 to 2 with three pictures. The first is a case of its own
    // because -1 % 3 is -1 in C++.
    currentImageUrlIndex = currentImageUrlIndex == 0 ? int(urls.size()) - 1 : currentImageUrlIndex - 1;
    SetImage(currentImageUrlIndex);
}

void ModelhouseImageViewPopup::OnClickRight() {
    if (urls.empty())
        return;
    currentImageUrlIndex = (currentImageUrlIndex + 1) % int(urls.size());
    SetImage(currentImageUrlIndex);
}

void ModelhouseImageViewPopup::OnClickReturn() {
    if (onClickReturn)
        onClickReturn();
    tourCovering->UncoverTour({.hud = true});
    zoomTargetRt->SetAnchoredPosition(centerPosition->AnchoredPosition());
    zoomTargetRt->Object().SetLocalScale(Vec3(_ZOOM_OUT_BASE_MAX));
    // Must change along with the clearing of `sprites`: a download that ends later would otherwise
    // write into a slot that no longer exists.
    ++opening;
    sprites.clear();
    Close();
}

// Asks for the picture at the size of its rectangle, which leaves out the zoom scale. `at` throws
// for an index outside the list, which `SetImage` has ruled out by then.
std::string ModelhouseImageViewPopup::RequestFor(int index) const {
    const Vec2 size = zoomTargetRt->Size();
    return fmt::format("{}?q=80&a=1&w={}&h={}&png=true", urls.at(index), size.x, size.y);
}

// Nothing is shown for an empty list; a picture that arrives late is kept, but shown only while it is the current one.
void ModelhouseImageViewPopup::SetImage(int index) {
    image->SetEnabled(false);
    if (index < 0 || index >= int(urls.size()))
        return;
    if (sprites[index])
        Show(index);
    else
        StartRoutine(LoadImage(index, opening, RequestFor(index)));
}

// The parameters are taken by value because they are used after the download. A failure is logged
// and leaves the slot null, so paging back to that picture tries again.
Task<> ModelhouseImageViewPopup::LoadImage(int index, int openedIn, std::string url) {
    std::optional<Image> picture;
    try {
        picture = co_await DownloadImage(std::move(url));
    } catch (const WebRequestException& error) {
        Logger("ModelhouseImageViewPopup").WriteWarning("A picture could not be had: {}", error.what());
    }
    if (!picture || openedIn != opening)
        co_return;
    sprites[index] = std::make_shared<Texture>(std::move(*picture), Sampling{ImageWrap::Clamp});
    if (index == currentImageUrlIndex)
        Show(index);
}

void ModelhouseImageViewPopup::Show(int index) {
    image->SetTexture(sprites[index]);
    image->SetEnabled(true);
    zoomTargetRt->SetAnchoredPosition(centerPosition->AnchoredPosition());
    zoomTargetRt->Object().SetLocalScale(Vec3(_ZOOM_OUT_BASE_MAX));
    // Ends any easing left from the picture before, which would drag the new one away from the
    // centre.
    movingTime = zoomingTime = 1;
}

void ModelhouseImageViewPopup::Do() {
    ScreenUI::Do();
    if (!Object().ActiveInHierarchy())
        return;
    // Fingers beyond the second are ignored. Easing waits until none is left, so it does not work
    // against the hand.
    const std::vector<Touch> touches = Service<PlinthInput>().GetTouchMove();
    if (touches.size() >= 2) {
        ZoomAndPan(touches[0], touches[1]);
    } else if (touches.size() == 1) {
        Move(touches[0]);
    } else {
        SetScaleToBase();
        SetPositionToBase();
    }
}

float ModelhouseImageViewPopup::Units() const {
    const Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->Root().ScaleFactor() : 1.f;
}

Vec2 ModelhouseImageViewPopup::ScreenSize() const {
    return Screen::Size() / Units();
}

void ModelhouseImageViewPopup::ZoomAndPan(const Touch& first, const Touch& second) {
    PinchZoom picture{zoomTargetRt->Object().LocalScale().x, zoomTargetRt->AnchoredPosition()};
    // Multiplied by the present scale, so that the same pinch changes the picture by the same
    // proportion at any zoom.
    const float delta = _ZOOM_SPEED * PinchZoom::Growth(first, second) * picture.scale;
    const Vec2 size = ScreenSize(), units(Units());
    picture.Zoom(delta, _ZOOM_OUT_MAX, _ZOOM_IN_MAX, first.position / units, size);
    startZoomScale = picture.scale;
    // The pinch is held to the outer limits; beyond the base limits it merely sets the scale to
    // return to after release.
    if (picture.scale > _ZOOM_IN_BASE_MAX) {
        endZoomScale = _ZOOM_IN_BASE_MAX;
        zoomingTime = 0;
    } else if (picture.scale < _ZOOM_OUT_BASE_MAX) {
        endZoomScale = _ZOOM_OUT_BASE_MAX;
        zoomingTime = 0;
    }
    zoomTargetRt->Object().SetLocalScale(Vec3(picture.scale));
    // The mean of both fingers moves the picture: 10 and 20 make 15. It follows the scaling
    // because `CheckMovePosition` measures with the new scale.
    picture.Pan((first.deltaPosition + second.deltaPosition) / 2.f / units, size);
    zoomTargetRt->SetAnchoredPosition(picture.position);
    CheckMovePosition();
}

void ModelhouseImageViewPopup::Move(const Touch& touch) {
    zoomTargetRt->SetAnchoredPosition(zoomTargetRt->AnchoredPosition() + touch.deltaPosition / Units());
    CheckMovePosition();
}

// Moves nothing itself; it restarts the easing with a new start and end, which `SetPositionToBase`
// follows after release. With no gap both are equal and the picture stays put.
void ModelhouseImageViewPopup::CheckMovePosition() {
    const Vec2 at = zoomTargetRt->AnchoredPosition();
    const Vec2 size = zoomTargetRt->Size() * zoomTargetRt->Object().LocalScale().x;
    const Vec2 gap = GapToClose(at, size, centerPosition->AnchoredPosition(), centerPosition->Size());
    movingTime = 0;
    startPosition = at;
    endPosition = at - gap;
}

// Sets the scale for the present progress and then advances it, so the first frame after release
// still shows the scale the fingers left.
void ModelhouseImageViewPopup::SetScaleToBase() {
    if (zoomingTime >= 1)
        return;
    zoomTargetRt->Object().SetLocalScale(Vec3(Lerp(startZoomScale, endZoomScale, zoomingTime)));
    // The last step lands on the end.
    if ((zoomingTime = EaseOn(zoomingTime, Time::Delta())) >= 1)
        zoomTargetRt->Object().SetLocalScale(Vec3(endZoomScale));
}

void ModelhouseImageViewPopup::SetPositionToBase() {
    if (movingTime >= 1)
        return;
    zoomTargetRt->SetAnchoredPosition(Lerp(startPosition, endPosition, movingTime));
    if ((movingTime = EaseOn(movingTime, Time::Delta())) >= 1)
        zoomTargetRt->SetAnchoredPosition(endPosition);
}

}  // namespace plinth::modelhouse
