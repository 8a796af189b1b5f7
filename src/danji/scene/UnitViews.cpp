/*
 * Takes the user from the building view to a window of the selected unit and back, and answers
 * questions about what is in sight there. Going in hides the units above and the neighbours, then
 * hands the camera a place to stand and look from; coming out shows them again and lets the unit
 * go. Both ways depend on `DanjiSelection`, which must hold a building and a unit when they start.
 */
#include "danji/scene/UnitViews.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/Messages.h"
#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/DanjiGround.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/scene/WindowPoints.h"

#include <algorithm>

namespace plinth::danji {

namespace {

constexpr float StillSeconds = 0.25f;
constexpr int MostPanesInSight = 3;

}  // namespace

float EyeHeight(const DanjiHoRenderer& ho) {
    return HasUsableInterior(ho) ? ho.Model().GetYPosition() : ho.Center().y + ho.WorldBounds().Size().y / 6;
}

bool UnitViews::FocusLivingRoom() {
    const DanjiSelection& selection = services.manager.Selection();
    const Ref<DanjiDongRenderer> dong = selection.SelectedDong();
    const Ref<DanjiHoRenderer> ho = selection.SelectedHo();
    const std::optional<WindowPoint> window = MainWindow(FindWindowPoints(*ho, ho->Center()));
    // Leaves before anything has changed, so `SelectHo` has only its own steps to undo.
    if (!window)
        return false;

    HideUnitsAbove();
    for (const Ref<DanjiDongRenderer>& each : services.buildings->Dongs()) {
        each->Unoverlap();
        if (each != dong)
            each->ChangeToForegroundMaterial(true);
    }
    // The bounds go in as a function, so that they are worked out when asked for and follow the
    // active floor. It holds its own `Ref` to the unit, as it may run after this method has
    // returned.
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
    // Lets the unit go and puts back the room type marks. `HideUnitsAbove` cleared them on the
    // units only, so the selection still knows which type was chosen.
    selection.CheckRoomType(selection.SelectedRoomType());
    services.hoPanels->SetVisible(true);
    Dispatcher::Get<MessageDanjiWindowPointUnfocused>().Dispatch();
}

std::vector<Vec3> UnitViews::ActiveFloorWindowPoints() const {
    std::vector<Vec3> places;
    if (const Ref<DanjiHoRenderer>& ho = services.selection.SelectedHo())
        for (const WindowPoint& point : ho->GetWorldWindowPoints(ho->Model().ActiveFloorIndex()))
            places.push_back(point.Window);
    return places;
}

bool UnitViews::CanCheckNearedWindow() const {
    return !services.manager.IsWalking() && services.manager.StayingTime() >= StillSeconds;
}

bool UnitViews::CheckToggleTreeButtonVisibility() const {
    const Vec3 eye = services.camera->Position();
    // One tree is enough. A line of sight may cross panes, but a wall in its way rules that tree
    // out.
    return std::ranges::any_of(services.culling->VisibleTreePositions(),
                               [&](Vec3 tree) { return !IsHoModelWallCollided(eye, tree, MostPanesInSight); });
}

void UnitViews::HideUnitsAbove() {
    const DanjiSelection& selection = services.manager.Selection();
    const float height = selection.SelectedHo()->Center().y;
    for (const Ref<DanjiHoRenderer>& ho : selection.SelectedDong()->Hos()) {
        // Compares centres, so units on the selected level stay along with those below: with the
        // selected centre at 31.5, one at 34.5 goes.
        ho->Object().SetActive(ho->Center().y <= height);
        ho->Uncheck();
    }
    services.buildings->ShowTitles(false);
}

void UnitViews::ShowAllUnits() {
    for (const Ref<DanjiHoRenderer>& ho : services.selection.SelectedDong()->Hos())
        ho->Object().SetActive(true);
    services.buildings->ShowTitles(false);
}

}  // namespace plinth::danji
