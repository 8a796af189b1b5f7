/*
 * Follows the camera through messages and opens or closes screens to match. `Begin` subscribes the
 * handlers and `Close` removes them again. One message reports that a change of view begins, on
 * which `windowView` prepares to leave or enter; another reports the new view, on which the
 * header, HUD and window view open. `lastCameraState` keeps the latest reported view and decides
 * what a step back does.
 */
#include "danji/screens/DanjiUI.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/Messages.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/scene/UnitViews.h"
#include "danji/screens/CloudIntro.h"
#include "danji/screens/WindowViewScreens.h"
#include "danji/screens/header/DanjiHeader.h"
#include "danji/screens/hud/HoInformationPopup.h"
#include "danji/screens/hud/HudButtons.h"
#include "danji/screens/hud/SaleTypePopup.h"
#include "danji/screens/plan/PlanViews.h"
#include "danji/screens/sun/SunTracePoints.h"
#include "ui/core/UiMessages.h"
#include "ui/popups/LoadingPanel.h"
#include "ui/popups/ToastMessage.h"

namespace plinth::danji {

using enum DanjiCameraState;

// The constructor and destructor are defined here because the header only forward-declares
// `WindowViewScreens`, and `unique_ptr` needs the full type to delete it.
DanjiUI::DanjiUI() = default;
DanjiUI::~DanjiUI() = default;

// `Construct` must have run before, since `services` is dereferenced here.
void DanjiUI::Initialize() {
    ScreenUI::Initialize();
    windowView =
        std::make_unique<WindowViewScreens>(*services, services->manager.Views(), services->manager.Details(), *this);
}

void DanjiUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    Dispatcher::Get<MessageChangeCameraState>().AddOnce(this, &DanjiUI::OnChangeCameraState);
    Dispatcher::Get<MessageChangeCameraBeginState>().AddOnce(this, &DanjiUI::OnChangeCameraBeginState);
    Dispatcher::Get<MessageDanjiHoSelected>().AddOnce(this, &DanjiUI::SelectHo);
    Dispatcher::Get<MessageHoDetailWebViewClosed>().AddOnce(this, &DanjiUI::UnfocusThis);
    Dispatcher::Get<MessageDanjiLoadFinished>().AddOnce(this, &DanjiUI::BeginIntro);
    Dispatcher::Get<MessageDanjiWindowPointUnfocused>().AddOnce(this, &DanjiUI::UnfocusWindowPoint);
}

// Each message subscribed to in `Begin` has its `RemoveAll` here, so a new subscription needs a
// line in both methods. `windowView` must exist by now, that is, `Initialize` must have run.
void DanjiUI::Close() {
    windowView->Release();
    ScreenUI::Close();
    Dispatcher::Get<MessageChangeCameraState>().RemoveAll(this);
    Dispatcher::Get<MessageChangeCameraBeginState>().RemoveAll(this);
    Dispatcher::Get<MessageDanjiHoSelected>().RemoveAll(this);
    Dispatcher::Get<MessageHoDetailWebViewClosed>().RemoveAll(this);
    Dispatcher::Get<MessageDanjiLoadFinished>().RemoveAll(this);
    Dispatcher::Get<MessageDanjiWindowPointUnfocused>().RemoveAll(this);
}

void DanjiUI::UnfocusWindowPoint() {
    windowView->OnUnfocused();
}

void DanjiUI::BeginIntro() {
    UICollection().Open<LoadingPanel>(LoadingPanel::Param{});
    Find<CloudIntro>("CloudIntro")->Begin();
}

// Both conditions hold when the camera goes from one window to another, so leaving is handled
// first and entering second.
void DanjiUI::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    if (previous == WindowView)
        windowView->BeginLeaving(next);
    if (next == WindowView)
        windowView->BeginEntering(previous);
    UICollection().Close<ToastMessage>();
}

void DanjiUI::OnChangeCameraState(DanjiCameraState previous, DanjiCameraState current) {
    // `last` is the view this class recorded at the previous message, while `previous` is what the
    // message itself says.
    const DanjiCameraState last = std::exchange(lastCameraState, current);
    // The sun's trace stays open only on arriving in a window view from the building or the unit's
    // detail. Any other change closes it, such as `WindowView` to `DongView`.
    if (current != WindowView || (previous != DongView && previous != HoDetail))
        UICollection().Close<SunTracePoints>();
    if (current == IntroView || current == IntroDongHoView) {
        UICollection().Open<DanjiHeader>(DanjiHeader::DanjiHeaderParam{
            .BackAction = [this] { UnfocusThis(); }, .ExitAction = [this] { services->manager.ExitApp(); }});
    } else if (last == IntroView && current == DanjiView) {
        SetActive("CloudIntro", false);
        UICollection().Open<HudButtons>();
    } else if (current == WindowView) {
        windowView->OnEntered(previous);
    }
}

void DanjiUI::SelectHo(const Ref<DanjiHoRenderer>& ho) {
    // A null unit clicks no panel, but the two popups close all the same.
    if (ho)
        services->hoPanels->OnClickHo(ho->Data().meta.호);
    UICollection().Close<SaleTypePopup>();
    UICollection().Close<HoInformationPopup>();
}

void DanjiUI::UnfocusThis() {
    // A step back during a camera change is dropped, not queued.
    if (services->camera->IsStateChanging())
        return;

    DanjiManager& manager = services->manager;
    // From `DanjiView` there is nothing further out, so a step back leaves the app. Views without
    // a branch, such as the intro, ignore it.
    if (lastCameraState == DanjiView)
        manager.ExitApp();
    else if (lastCameraState == DongView)
        manager.Selection().UnfocusDong();
    else if (lastCameraState == HoDetail)
        UnfocusHoDetail(*services, manager.Views());
    else if (lastCameraState == WindowView)
        windowView->GoBack();
}

}  // namespace plinth::danji
