/*
 * Camera messages drive the changes here. The begin message prepares the scene for the view ahead,
 * the two prepare messages swap models between the building and the inside of a unit, and the
 * arrival message finishes the work. Arrival compares the new view with `lastCameraState`, which
 * is stored at its very end. The handlers for the building and unit views dereference the current
 * selection, so a building or unit must be selected before the camera sets out for them.
 */
#include "danji/ViewReactions.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/camera/DanjiHoTourController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/Messages.h"
#include "danji/scene/DanjiAnalytics.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/scene/WindowPoints.h"
#include "danji/screens/web/DanjiPages.h"
#include "data/records/ItemData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "ui/helpers/UiIndicatorHandler.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

constexpr float WindowViewChangeSpeed = 0.25f;

/// On the same floor, or directly above or below.
bool IsAround(const Bounds& unit, const Bounds& other) {
    constexpr float WidestGap = 1;
    // For a unit from height 9 to 12, another that ends at 8.8 is 0.2 away and touches, while one
    // that ends at 6 is 3 away and does not.
    const bool touches =
        std::abs(other.max.y - unit.min.y) < WidestGap || std::abs(other.min.y - unit.max.y) < WidestGap;
    // Equal centre heights are enough for the same floor, however far apart the units are. A unit
    // above or below must also share the centre in plan.
    return other.Center().y == unit.Center().y || (XZ(other.Center()) == XZ(unit.Center()) && touches);
}

}  // namespace

ViewReactions::ViewReactions(const DanjiServices& services) : services(services) {
    Dispatcher::Get<MessageChangeCameraState>().Add(this, &ViewReactions::OnChangeCameraState);
    Dispatcher::Get<MessageChangeCameraBeginState>().Add(this, &ViewReactions::OnChangeCameraBeginState);
    Dispatcher::Get<MessagePrepareDongViewToWindowView>().Add(this, &ViewReactions::OnPrepareDongViewToWindowView);
    Dispatcher::Get<MessagePrepareWindowViewToDongView>().Add(this, &ViewReactions::OnPrepareWindowViewToDongView);
}

ViewReactions::~ViewReactions() {
    // The camera was given a plain pointer to the tour, so it has to let go of it before `tour` is
    // destroyed with this object.
    EndTour();
}

void ViewReactions::EndTour() {
    // The camera loses its pointer first and the tour is destroyed after, so it never holds a dead
    // one.
    if (services.camera)
        services.camera->SetDanjiHoTourController(nullptr);
    tour.reset();
}

// Runs as the camera sets out. Leaving `WindowView` ends the tour whatever comes next, even
// `HoDetail`; `OnWindowViewReached` makes a new one on the way back.
void ViewReactions::OnChangeCameraBeginState(DanjiCameraState current, DanjiCameraState next) {
    const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong();
    if (current == WindowView)
        EndTour();

    if (current == DongView && next == DanjiView) {
        services.indicators.Cancel<HoPanelIndicator>();
        services.camera->SetActiveHoPanelCamera(false);
        for (const Ref<DanjiDongRenderer>& other : services.buildings->Dongs())
            if (other != dong)
                other->ChangeToForegroundMaterial(false);
    } else if (current == WindowView && next == DongView) {
        dong->ChangeToForegroundMaterial(false);
        // Both calls set the visibility of the tint, so their order counts: this one comes last
        // and leaves walls and tint hidden.
        dong->ShowModel(false);
        SetEnableAroundHoCollider(true);
    } else if (next == DongView) {
        services.camera->SetActiveDongViewDIM(true);
        services.camera->SetActiveHoPanelCamera(true);
    } else if (next == WindowView && current != HoDetail) {
        // Coming back from `HoDetail` skips this, as the same steps were taken when the unit was
        // first entered.
        SetEnableAroundHoCollider(false);
        SetOtherDongsActive(false);
    }
}

void ViewReactions::OnChangeCameraState(DanjiCameraState, DanjiCameraState state) {
    const DanjiCameraState last = lastCameraState;
    // On the way to `WindowView` the dimming is ended by `OnPrepareDongViewToWindowView` instead.
    if (last == DongView && state != WindowView)
        services.camera->SetActiveDongViewDIM(false);
    // The average belongs to the view just left, so it is reported before anything changes for the
    // new one.
    ReportFrameRate(last);

    // Returning from `WindowView` does not open the building's details again, and only an arrival
    // from the complex is counted in the analytics.
    if (state == DongView && (last == DanjiView || last == IntroDongHoView)) {
        services.manager.Selection().ShowDongDetail();
        if (last == DanjiView)
            analytics::DongViewReached(services);
    } else if (last == DongView && state == DanjiView) {
        services.buildings->UpdateDanjiRoomTypeState(UiHelper::State().EnableRoomTypes);
    } else if (last == WindowView && state == DongView) {
        OnWindowViewLeft();
    } else if (state == WindowView) {
        OnWindowViewReached(last != HoDetail);
    }

    if (state == DongView) {
        // Needed after a visit to a unit in particular, because `OnWindowViewReached` switches
        // this camera off.
        services.camera->SetActiveHoPanelCamera(true);
        RenewAgentSeed();
    }
    // Stored last: code called from the steps above that asks for `LastCameraState` still gets the
    // view that was left.
    lastCameraState = state;
}

void ViewReactions::OnPrepareDongViewToWindowView() {
    const DanjiSelection& selection = services.manager.Selection();
    services.camera->SetActiveDongViewDIM(false);
    // Undoes the hiding of the other buildings in `OnChangeCameraBeginState`, so that they can be
    // seen from the unit.
    SetOtherDongsActive(true);
    selection.SelectedHo()->Show(true);
    selection.SelectedHo()->Model().ShowHoModel(true);
    selection.SelectedDong()->RemoveSelectedHoRenderer();
}

void ViewReactions::OnPrepareWindowViewToDongView(const Ref<DanjiHoRenderer>& ho) {
    services.camera->SetActiveDongViewDIM(true);
    ho->Model().ShowHoModel(false);
    // A unit left on floor index 1 goes back to index 0, so the next visit starts there.
    if (ho->Model().ActiveFloorIndex() != 0)
        ho->Model().SetActiveFloorIndex(0);
}

void ViewReactions::OnWindowViewReached(bool fromOutside) {
    DanjiHoRenderer& ho = *services.selection.SelectedHo();
    // A unit without a usable interior gets no tour, and `Tour` stays null while the camera is in
    // it.
    if (HasUsableInterior(ho)) {
        tour = std::make_unique<DanjiHoTourController>(*services.mainCamera, services.input,
                                                       ho.Model().GetTransformScale(0));
        services.camera->SetDanjiHoTourController(tour.get());
    }
    // After `HoDetail` only the tour had to be made again; the camera's speed and the listing page
    // are left alone.
    if (!fromOutside)
        return;

    services.camera->SetActiveHoPanelCamera(false);
    services.camera->ResetChangeStartTime();
    services.camera->SetStateChangeSpeed(WindowViewChangeSpeed);
    if (std::ranges::any_of(ho.ItemDatas(), &ItemData::IsTradable))
        services.manager.Pages().OpenHoShorts();
}

void ViewReactions::OnWindowViewLeft() {
    DanjiDongRenderer& dong = *services.selection.SelectedDong();
    // `GetHoModels` returns a list of its own, so handing models back cannot disturb the loop.
    for (const Ref<SceneObject>& model : dong.GetHoModels())
        services.buildings->Models().ReturnHoModel(*model);
    dong.ShowItems(true);
    for (const Ref<DanjiHoRenderer>& ho : dong.Hos())
        if (ho->IsEmpty())
            ho->Show(false);
}

void ViewReactions::ReportFrameRate(DanjiCameraState view) {
    const char* name = view == DanjiView ? "단지" : view == DongView ? "동" : view == WindowView ? "호" : nullptr;
    // `insert` succeeds once per view, so leaving `DongView` a first time sends "동" and a second
    // time sends nothing. Views without a name are never entered in the set.
    if (name && reportedViews.insert(view).second) {
        analytics::FrameRate(services, name, services.diagnostics.AvgFps());
        services.diagnostics.ResetFPS();
    }
}

void ViewReactions::SetOtherDongsActive(bool active) const {
    for (const Ref<DanjiDongRenderer>& other : services.buildings->Dongs())
        if (other != services.selection.SelectedDong())
            other->Object().SetActive(active);
}

// The units around the one that the camera is in must not catch its rays.
void ViewReactions::SetEnableAroundHoCollider(bool enabled) const {
    const DanjiSelection& selection = services.manager.Selection();
    // The units are worked out from the selection on both calls, so the selected unit must be the
    // same on leaving as on entering for the same colliders to come back.
    const Bounds unit = selection.SelectedHo()->WorldBounds();
    for (const Ref<DanjiHoRenderer>& other : selection.SelectedDong()->Hos())
        if (other != selection.SelectedHo() && IsAround(unit, other->WorldBounds()))
            other->Object().Require<Collider>().SetEnabled(enabled);
}

}  // namespace plinth::danji
