/*
 * Brings the camera to a unit's window and dresses the scene for a picture, then takes it all
 * back. Frame notes the building and the unit in framedDong and framedHo, and Restore undoes its
 * work from these, so one framing has to be restored before the next begins.
 */
#include "danji/launcher/pictures/ListingFrame.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/screens/ItemLocationTag.h"
#include "engine/async/Waits.h"
#include "ui/core/IUICollection.h"

namespace plinth::danji {

namespace {

// Titles and the trees' levels of detail take a while to follow the camera.
constexpr float SettleSeconds = 2;

}  // namespace

Task<> ListingFrame::Frame(Ref<DanjiDongRenderer> dong, std::string hoNumber, WindowPoint window, Look look) {
    // Noted before the first wait, so that Restore has something to go by even if the framing
    // stops halfway.
    framedDong = dong;
    framedHo = std::move(hoNumber);
    services.manager.Selection().SetDongForPicture(dong);
    services.ui.HideUIForScreenShot();

    services.camera->FocusItemDanjiView(dong->Center(), dong->Object().LocalPosition().y, window.OutDir());
    // The blockers are worked out from the camera's position, so it has to have arrived.
    co_await WaitForCamera();

    SetPlain(look == Look::Plain);
    view.CheckBlockTargetItemDong(services.camera->Position(), *dong, services.buildings->Dongs());
    // Must follow SetPlain, which in the usual look has just switched this on for all buildings;
    // the framed one goes without it in either look.
    dong->ForceChangeTradable(false);
    dong->ItemFXHold(framedHo, true);

    ItemLocationTag& marker = services.manager.LocationTag();
    marker.SetPosition(window.Window);
    marker.Object().SetActive(true);
    co_await Delay(SettleSeconds);
}

Task<> ListingFrame::Restore() {
    if (!framedDong)
        co_return;

    view.RestoreBlockedAreaBuildings();
    SetPlain(false);
    // Emptying framedDong here makes a second Restore return at once.
    std::exchange(framedDong, {})->ItemFXHold(framedHo, false);
    services.manager.LocationTag().Object().SetActive(false);
    services.manager.Selection().SetDongForPicture({});
    services.ui.Show(true);

    services.camera->UnfocusItemDanjiView();
    co_await WaitForCamera();
}

Task<> ListingFrame::LeaveDongView() const {
    // The camera may still be flying towards a building, so the state is read only when it has
    // stopped. The second wait covers the flight back.
    co_await WaitForCamera();
    if (services.manager.LastCameraState() == DanjiCameraState::DongView)
        services.manager.Selection().UnfocusDong();
    co_await WaitForCamera();
}

Task<> ListingFrame::WaitForCamera() const {
    while (services.camera->IsStateChanging())
        co_await NextFrame();
}

void ListingFrame::SetPlain(bool plain) const {
    for (const Ref<DanjiDongRenderer>& dong : services.buildings->Dongs()) {
        dong->ActiveHoTypeColors(!plain);
        dong->ForceChangeTradable(!plain);
    }
}

}  // namespace plinth::danji
