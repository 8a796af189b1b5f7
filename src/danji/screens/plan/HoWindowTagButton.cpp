/*
 * Keeps a tag over a window's place on the screen, turned along a direction, and sends the camera
 * to that window on a tap. LateUpdate projects the window each frame but lays the tag out again
 * only when the result has moved. SetActivePoint and Focus therefore clear the remembered place,
 * since a new direction or callout needs a layout even while the camera rests.
 */
#include "danji/screens/plan/HoWindowTagButton.h"

#include "danji/camera/IDanjiCameraController.h"
#include "danji/scene/UnitViews.h"
#include "danji/screens/ScreenAnalytics.h"
#include "danji/screens/header/DanjiHeader.h"
#include "danji/screens/plan/PlanGeometry.h"
#include "danji/screens/plan/PlanViews.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "framework/util/TransformExtention.h"
#include "ui/core/IUICollection.h"
#include "ui/helpers/UiIndicatorHandler.h"

namespace plinth::danji {

namespace {

// Offsets of the callout's box: 120 above, or -40 - 120 = -160 below.
constexpr float CalloutAbove = 120, CalloutBelow = -40 - CalloutAbove;

}  // namespace

void HoWindowTagButton::Construct(const DanjiServices& sceneServices, UnitViews& unitViews, const WindowPoint& point) {
    services = &sceneServices;
    views = &unitViews;
    window = point;
    direction = point.Window - point.Eye;
    callout = Object().Require("Indicator");
}

void HoWindowTagButton::SetActivePoint(Vec3 userForward) {
    Object().Require("Panel").SetActive(false);
    Object().Require("ActivePanel").SetActive(true);
    direction = userForward;
    place.reset();
}

void HoWindowTagButton::Focus(bool focused) {
    Object().SetAsLastSibling();
    callout->SetActive(focused);
    place.reset();
}

void HoWindowTagButton::OnCreate() {
    LocalizeTexts();
    Object().Require<Button>().clicked.Add(this, &HoWindowTagButton::OnClick);
}

void HoWindowTagButton::LateUpdate() {
    const Vec2 now = services->mainCamera->WorldToScreen(window.Window);
    // An empty place differs from every point, so the first frame and the one after a reset lay
    // the tag out. UpdatePanel can rely on a stored place.
    if (std::exchange(place, now) != now)
        UpdatePanel();
}

void HoWindowTagButton::UpdatePanel() {
    Object().SetPosition({*place, 0});
    Object().SetLocalEulerAngles({0, 0, HeadingOnPlan(direction)});
    if (callout->ActiveSelf())
        AdjustCallout();
}

void HoWindowTagButton::AdjustCallout() {
    auto& area = callout->Require<RectTransform>("MessageBoxArea");
    auto& message = callout->Require<RectTransform>("NotifyMessage");
    // The tag itself is turned to its heading, so the callout's rotation in the world is undone to
    // keep the message upright.
    callout->SetEulerAngles({});
    area.SetAnchoredY(CalloutAbove);
    message.SetAnchoredX(0);
    message.RebuildLayout();
    // The rectangle has to be measured without a shift and after the rebuild. The shift is in
    // pixels, so it is divided by the scale: 30 pixels at a scale of 1.5 become 20.
    message.SetAnchoredX(ShiftOntoScreen(message.WorldRect(), Screen::Size().x) / callout->WorldScale().x);

    const Ref<DanjiHeader> header = services->ui.Find<DanjiHeader>();
    // Tested after the sideways shift, because that can bring the message over the header's
    // details.
    if (header && Overlaps(message, header->Object().Require<RectTransform>("ho_detail_info")))
        area.SetAnchoredY(CalloutBelow);
}

void HoWindowTagButton::OnClick() {
    if (services->camera->IsStateChanging())
        return;

    chosen.Raise();
    SelectWindowPoint(*services, *views, window.Eye, window.Window);
    analytics::WindowTagClicked(*services);
    services->indicators.Complete<HoWindowTagIndicator>();
}

}  // namespace plinth::danji
