#include "danji/scene/UnitViews.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/Messages.h"
#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/DanjiGround.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/scene/WindowPoints.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/plan/HoDetailUI.h"
#include "ui/core/IUICollection.h"

#include <algorithm>

namespace plinth::danji {

namespace {

constexpr float StillSeconds = 0.25f;
constexpr int MostPanesInSight = 3;

/// At a sixth of the room's height above its middle, whether or not the unit has an interior.
float EyeHeight(const DanjiHoRenderer& ho) {
    return HasUsableInterior(ho) ? ho.Model().GetYPosition() : ho.Center().y + ho.WorldBounds().Size().y / 6;
}

/// The floor plan opens on the shown level, unless the lowest has no windows and another has.
Bounds PlanBounds(const DanjiHoRenderer& ho) {
    const WindowPointsByLevel windows = ho.GetWorldWindowPoints();
    const auto lit = std::ranges::find_if(windows, [](const auto& level) { return !level.second.empty(); });
    return lit == windows.end() || lit->first == 0 ? InteriorBounds(ho) : InteriorBounds(ho, lit->first);
}

}  // namespace

bool UnitViews::FocusLivingRoom() {
    const DanjiSelection& selection = services.manager.Selection();
    const Ref<DanjiDongRenderer> dong = selection.SelectedDong();
    const Ref<DanjiHoRenderer> ho = selection.SelectedHo();
    const std::optional<WindowPoint> window = MainWindow(FindWindowPoints(*ho, ho->Center()));
    if (!window)
        return false;

    HideUnitsAbove();
    for (const Ref<DanjiDongRenderer>& each : services.buildings->Dongs()) {
        each->Unoverlap();
        if (each != dong)
            each->ChangeToForegroundMaterial(true);
    }
    services.camera->FocusHoWindowPoint(window->Eye, window->Window, EyeHeight(*ho), dong->WorldBounds(), ho,
                                        [ho] { return InteriorBounds(*ho); });
    for (const Ref<DanjiHoRenderer>& other : dong->Hos())
        if (other != ho)
            other->Show(false);
    Dispatcher::Get<MessageDanjiWindowPointFocused>().Dispatch();
    return true;
}

// The camera first: its listeners still need the unit, which `CheckRoomType` lets go.
void UnitViews::UnfocusWindowPoint() {
    DanjiSelection& selection = services.manager.Selection();
    services.ground->ShowTrees(true);
    services.camera->UnfocusHoWindowPoint();
    ShowAllUnits();
    selection.CheckRoomType(selection.SelectedRoomType());
    services.hoPanels->SetVisible(true);
    Dispatcher::Get<MessageDanjiWindowPointUnfocused>().Dispatch();
}

void UnitViews::OpenHoRoomDetail(bool cameraSave, bool needNewItemData) {
    const Ref<DanjiHoRenderer> ho = services.manager.Selection().SelectedHo();
    if (!ho)
        return;

    const UserPose user{services.camera->Position(), services.camera->Forward()};
    services.camera->FocusHoDetail(PlanBounds(*ho), cameraSave);
    HideUnitsAbove();
    services.ui.Close<InquireUI>();
    services.ui.Open<HoDetailUI>(
        HoDetailUI::HoDetailUIParam{ho, FindWindowPoints(*ho, InteriorBounds(*ho, 0).Center()), user, needNewItemData});
}

void UnitViews::UnfocusHoDetail() {
    ShowAllUnits();
    services.ui.Close<HoDetailUI>();
    services.camera->UnfocusHoDetail();
}

void UnitViews::SelectWindowPoint(Vec3 eye, Vec3 window) {
    services.manager.Prices().PrepareHoPriceData();
    ShowAllUnits();
    services.ui.Close<HoDetailUI>();
    services.camera->MoveToWindowViewPoint(eye, window, EyeHeight(*services.manager.Selection().SelectedHo()));
    services.hoPanels->SetVisible(true);
}

std::vector<Vec3> UnitViews::ActiveFloorWindowPoints() const {
    std::vector<Vec3> places;
    if (const Ref<DanjiHoRenderer>& ho = services.manager.Selection().SelectedHo())
        for (const WindowPoint& point : ho->GetWorldWindowPoints(ho->Model().ActiveFloorIndex()))
            places.push_back(point.Window);
    return places;
}

bool UnitViews::CanCheckNearedWindow() const {
    return !services.manager.IsWalking() && services.manager.StayingTime() >= StillSeconds;
}

bool UnitViews::CheckToggleTreeButtonVisibility() const {
    const Vec3 eye = services.camera->Position();
    return std::ranges::any_of(services.culling->VisibleTreePositions(),
                               [&](Vec3 tree) { return !IsHoModelWallCollided(eye, tree, MostPanesInSight); });
}

void UnitViews::HideUnitsAbove() {
    const DanjiSelection& selection = services.manager.Selection();
    const float height = selection.SelectedHo()->Center().y;
    for (const Ref<DanjiHoRenderer>& ho : selection.SelectedDong()->Hos()) {
        ho->Object().SetActive(ho->Center().y <= height);
        ho->Uncheck();
    }
    services.buildings->ShowTitles(false);
}

void UnitViews::ShowAllUnits() {
    for (const Ref<DanjiHoRenderer>& ho : services.manager.Selection().SelectedDong()->Hos())
        ho->Object().SetActive(true);
    services.buildings->ShowTitles(false);
}

}  // namespace plinth::danji
