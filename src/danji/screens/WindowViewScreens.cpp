/*
 * Runs the window view's controls: minimap, sun button, unit menu, price and inquiry card.
 * `DanjiUI` calls `BeginEntering` and `BeginLeaving` when a camera change begins and `OnEntered`
 * when the view is reported. What is shown or closed depends on the view at the other end, since a
 * move between windows keeps most controls, while a move to the building removes them. `GoBack`
 * handles the step back, and `Release` ends pending work when the screen closes.
 */
#include "danji/screens/WindowViewScreens.h"

#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/scene/UnitViews.h"
#include "danji/screens/ScreenAnalytics.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/plan/HoMinimap.h"
#include "danji/screens/plan/HoPriceUI.h"
#include "danji/screens/plan/PlanViews.h"
#include "danji/screens/sun/DanjiTimeController.h"
#include "danji/screens/sun/SunTracePoints.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "danji/screens/web/WebScreens.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/Toggle.h"
#include "ui/core/ScreenUI.h"
#include "ui/popups/ToastMessage.h"

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

constexpr const char* SunButton = "sun_btn";
constexpr SideButton::Places SunButtonPlaces{.underAgentCard = -710, .alone = -386};

}  // namespace

WindowViewScreens::WindowViewScreens(const DanjiServices& services, UnitViews& views, ListingDetails& details,
                                     ScreenUI& screen)
    : services(services),
      views(views),
      screen(screen),
      animator(screen.Object().Require<Animator>()),
      frame(screen.Object().Require<Animator>("sys_window_view_bg")),
      minimap(screen.Object().Require<HoMinimap>("HoMinimap")),
      sunButton(services, screen.Object().Require<RectTransform>(SunButton), SunButtonPlaces),
      menu(services, screen),
      inquiry(services, details) {
    minimap->Construct(services);
    screen.AddButtonClickEvent("btn_open", [this] { OnMiniMapClick(); });
    screen.AddToggleClickEvent(SunButton, [this](const std::string&, bool isOn) { OnSunButtonClick(isOn); });
}

// Needs a selected unit; the entering methods rely on this.
bool WindowViewScreens::HasInterior() const {
    return services.selection.SelectedHo()->Model().HasHoModel();
}

void WindowViewScreens::BeginEntering(DanjiCameraState previous) {
    // The plan is made ready ahead of arrival only from the building view, and only if there is an
    // interior to show.
    if (previous == DongView && HasInterior())
        animator->SetTrigger("ready");
    minimap->OnShow();
}

void WindowViewScreens::OnEntered(DanjiCameraState previous) {
    // The two objects exclude each other: either the projected interior or the notice that there
    // is no plan.
    screen.SetActive("HoProjectionView", HasInterior());
    screen.SetActive("no_map", !HasInterior());
    animator->SetTrigger("show");
    // Moving from one window to another skips this, because `BeginLeaving` left the controls in
    // place.
    if (previous == DongView || previous == HoDetail)
        ShowControls();

    if (!HasInterior())
        services.ui.Open<ToastMessage>(ToastMessage::CreateUiParam("평면도 정보는 없지만 전경을 볼 수 있어요!",
                                                                   ToastMessage::ToastPosition::Center, true));
    // Coming back from the unit's detail or going to another window isn't counted as a new visit.
    if (previous == DongView)
        analytics::WindowViewReached(services);
    services.ui.Open<HoPriceUI>();
    // `BeginLeaving` cancelled the search and closed the card, even for a move between windows, so
    // each arrival starts anew.
    inquiry.Start();
}

void WindowViewScreens::ShowControls() {
    menu.Show();
    screen.SetActive(SunButton, true);
    frame->SetTrigger("appear");
    sunButton.Place();
    // The sun toggle begins switched off, whatever it was when the controls were last shown.
    screen.Find<Toggle>(SunButton)->SetOn(false);
}

// The sun's controls stay as they were on the way to the building, and close themselves on arrival there.
void WindowViewScreens::BeginLeaving(DanjiCameraState next) {
    // The search is cancelled before the card closes, so that a late reply doesn't open it again
    // during the move.
    inquiry.Cancel();
    services.ui.Close<InquireUI>();
    // For another window only the sun's trace closes; the button, menu and price stay.
    if (next == WindowView) {
        services.ui.Close<SunTracePoints>();
        return;
    }

    screen.SetActive(SunButton, false);
    menu.Hide();
    if (next != DongView)
        services.ui.Close<SunTracePoints>();
    // Towards the unit's detail the price stays open and the frame isn't told to disappear; both
    // happen only on the way to the building.
    if (next == HoDetail)
        animator->SetTrigger("hide");
    if (next == DongView) {
        services.ui.Close<HoPriceUI>();
        frame->SetTrigger("disappear");
    }
}

void WindowViewScreens::OnUnfocused() {
    animator->SetTrigger("hide");
    screen.SetActive("no_map", false);
}

void WindowViewScreens::GoBack() {
    IUICollection& ui = services.ui;
    // A completion popup on the card takes the step back for itself, and the view stays.
    if (const Ref card = ui.Find<InquireUI>(); card && card->IsShowCompletePopup())
        return card->OnCloseCompletePopupClick(true);
    // While either web view is visible the step is ignored, so the window view isn't left
    // underneath it. The back click below is recorded only when the view is really left.
    if (FindVisible<HoShortsWebView>(ui) || FindVisible<HoDetailWebView>(ui))
        return;

    analytics::WindowViewClicked(services, "뒤로가기");
    views.UnfocusWindowPoint();
}

// Hiding the menu also stops its pending load, so neither task goes on after the screen closes.
void WindowViewScreens::Release() {
    if (minimap)
        minimap->Release();
    inquiry.Cancel();
    menu.Hide();
}

void WindowViewScreens::OnMiniMapClick() {
    // A click during a camera change is ignored, so that no second move is begun on top of it.
    if (!services.camera->IsStateChanging())
        OpenHoRoomDetail(services, views, true, true);
}

void WindowViewScreens::OnSunButtonClick(bool isOn) {
    // The toggle has its own pair of triggers, apart from the `show` and `hide` used for entering
    // and leaving.
    animator->SetTrigger(isOn ? "hide2" : "show2");
    if (isOn) {
        services.ui.Open<DanjiTimeController>();
        services.ui.Open<SunTracePoints>();
    } else {
        services.ui.Close<DanjiTimeController>();
        services.ui.Close<SunTracePoints>();
    }
}

}  // namespace plinth::danji
