/*
 * Switches between the window view and the floor plan, keeping the camera, the plan's screen and
 * the display of the units in step. The functions hold no state and act on the services and views
 * they are given. Opening hides the units above, and both ways back show all units and close the
 * plan before they direct the camera.
 */
#include "danji/screens/plan/PlanViews.h"

#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/scene/UnitViews.h"
#include "danji/scene/WindowPoints.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/plan/HoDetailUI.h"
#include "ui/core/IUICollection.h"

#include <algorithm>

namespace plinth::danji {

namespace {

/// The floor plan opens on the shown level, unless the lowest has no windows and another has.
Bounds PlanBounds(const DanjiHoRenderer& ho) {
    const WindowPointsByLevel windows = ho.GetWorldWindowPoints();
    const auto lit = std::ranges::find_if(windows, [](const auto& level) { return !level.second.empty(); });
    // With windows on level 1 alone, the bounds are those of level 1. With none anywhere, or some
    // on level 0, no level is named.
    return lit == windows.end() || lit->first == 0 ? InteriorBounds(ho) : InteriorBounds(ho, lit->first);
}

}  // namespace

void OpenHoRoomDetail(const DanjiServices& services, UnitViews& views, bool cameraSave, bool needNewItemData) {
    const Ref<DanjiHoRenderer> ho = services.selection.SelectedHo();
    if (!ho)
        return;

    // Read before FocusHoDetail directs the camera elsewhere, because the plan needs the pose the
    // user had in the window view.
    const UserPose user{services.camera->Position(), services.camera->Forward()};
    services.camera->FocusHoDetail(PlanBounds(*ho), cameraSave);
    views.HideUnitsAbove();
    services.ui.Close<InquireUI>();
    services.ui.Open<HoDetailUI>(
        HoDetailUI::HoDetailUIParam{ho, FindWindowPoints(*ho, InteriorBounds(*ho, 0).Center()), user, needNewItemData});
}

void UnfocusHoDetail(const DanjiServices& services, UnitViews& views) {
    views.ShowAllUnits();
    services.ui.Close<HoDetailUI>();
    services.camera->UnfocusHoDetail();
}

// A unit must be selected, since its eye height goes into the camera's move.
void SelectWindowPoint(const DanjiServices& services, UnitViews& views, Vec3 eye, Vec3 window) {
    services.buildings->Prices().PrepareHoPriceData();
    views.ShowAllUnits();
    services.ui.Close<HoDetailUI>();
    services.camera->MoveToWindowViewPoint(eye, window, EyeHeight(*services.selection.SelectedHo()));
    services.hoPanels->SetVisible(true);
}

}  // namespace plinth::danji
