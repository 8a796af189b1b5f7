/*
 * Drives the floor plan from opening to closing. Begin subscribes to events, builds the level
 * switch, loads the unit's detail and refreshes the selected listing; the window tags wait until
 * the camera has moved from WindowView to HoDetail. Close undoes this and puts the unit's model on
 * the floor in previousFloorIndex, which is the one shown at opening or that of a tapped window
 * tag. Construct must precede Initialize, which already uses info.
 */
#include "danji/screens/plan/HoDetailUI.h"

#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/Messages.h"
#include "danji/interior/LevelPlacement.h"
#include "danji/scene/UnitViews.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/plan/DuplexEntry.h"
#include "engine/canvas/Canvas.h"
#include "framework/diagnostics/Logger.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "ui/core/IUICollection.h"
#include "ui/helpers/UiIndicatorHandler.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

/// `wanted` if it has windows, or else the lowest level that has.
int LevelWithWindows(const WindowPointsByLevel& windows, int wanted) {
    // With level 0 wanted but empty and windows on levels 1 and 2, the result is 1; without any
    // windows it is 0. The check with contains comes first because at throws for a missing level.
    if (windows.contains(wanted) && !windows.at(wanted).empty())
        return wanted;
    const auto lit = std::ranges::find_if(windows, [](const auto& level) { return !level.second.empty(); });
    return lit == windows.end() ? 0 : lit->first;
}

}  // namespace

void HoDetailUI::Construct(const DanjiServices& value, UnitViews& unitViews, ListingDetails& listingDetails) {
    services = &value;
    views = &unitViews;
    details = &listingDetails;
    info = Object().Require<HoDetailInfo>();
    info->Construct(value, unitViews);
    roomDetail.emplace(value, *this, [this](const DanjiHoDetailData& detail, auto&) { ShowDetail(detail); });
}

void HoDetailUI::Initialize() {
    ScreenUI::Initialize();
    info->windowChosen.Add(this, &HoDetailUI::OnWindowButtonClick);
    AddButtonClickEvent("zoom_in_btn", [this] { Zoom(true); });
    AddButtonClickEvent("zoom_out_btn", [this] { Zoom(false); });
    AddButtonClickEvent("RT", [this] { CompleteHint(); });
    AddButtonClickEvent("RoomTypeDebugButton", [this] {
        isDebugMode = !isDebugMode;
        // Only ShowDetail reads the flag, so the detail is loaded again to apply it.
        roomDetail->Load();
    });
    SetActive("RoomTypeDebugButton", DataProvider().Options().stage != PlinthStage::Prod());
}

void HoDetailUI::Begin(const UIParam& param) {
    // Begin on an open screen first undoes the earlier opening, or its listeners and floor toggles
    // would be there twice.
    if (isOpen)
        Close();
    ScreenUI::Begin(param);
    // Read before CreateFloorToggles, which may switch the model to another floor.
    previousFloorIndex = Opening().SelectedHo->Model().ActiveFloorIndex();
    isOpen = true;

    Dispatcher::Get<MessageChangeCameraState>().Add(this, &HoDetailUI::OnChangeCameraState);
    UiHelper::State().OnShowM2.Add(this, &HoDetailUI::OnAreaUnitChanged);
    UiHelper::State().OnShowPyeong.Add(this, &HoDetailUI::OnAreaUnitChanged);

    info->OnOpen();
    CreateFloorToggles();
    UpdateZoomState(false);
    // Switches off just the canvas, because UpdateZoomState controls whether the object is active.
    // OnChangeCameraState enables it again.
    Find<Canvas>("compass")->SetEnabled(false);

    roomDetail->Load();
    if (const ItemData* item = services->selection.SelectedItem())
        requests.Run(RefreshListing(item));
}

void HoDetailUI::Close() {
    // Lets the undoing run once per Begin; a further Close reaches only the base class.
    if (std::exchange(isOpen, false)) {
        Dispatcher::Get<MessageChangeCameraState>().RemoveAll(this);
        UiHelper::State().OnShowM2.RemoveAll(this);
        UiHelper::State().OnShowPyeong.RemoveAll(this);
        // RefreshListing reads Opening() again between its two requests, so it must not continue
        // past this point.
        requests.StopAll();
        roomDetail->Cancel();

        services->indicators.Cancel<HoWindowTagIndicator>();
        info->OnClose();
        for (const Ref<DuplexEntry>& entry : FindAll<DuplexEntry>())
            Destroy(entry->Object());

        const Ref<DanjiHoRenderer>& ho = Opening().SelectedHo;
        // A unit that is no longer the selected one is left as it is, and previousHoId then keeps
        // its old value.
        if (ho && ho == services->selection.SelectedHo()) {
            previousHoId = ho->Data().meta.ho_id;
            ho->ShowModelByFloorIndex(previousFloorIndex, true);
            ho->Model().RestoreAllRendererShadow();
        }
    }
    ScreenUI::Close();
}

// The scene keeps both replies for the inquiry that may follow; the plan itself shows neither.
Task<> HoDetailUI::RefreshListing(const ItemData* item) {
    const std::string hoId = std::to_string(Opening().SelectedHo->Data().meta.ho_id);
    try {
        // If this request fails, the second is skipped. Either failure is only logged, and the
        // plan stays usable with what it has.
        co_await details->GetSelectedItemDetail(true, item);
        co_await details->GetSelectedDanjiHoInfoData(Opening().IsNewItemData, hoId, item->tranType);
    } catch (const std::exception& error) {
        Logger("HoDetailUI").WriteDebug("The listing was not refreshed: {}", error.what());
    }
}

void HoDetailUI::ShowDetail(const DanjiHoDetailData& detail) {
    SetActive("ho_detail_info", true);
    SetActive("ho_detail_area_roomtype_id", isDebugMode);
    SetText("ho_detail_area_roomtype_id", std::to_string(detail.roomTypeId));
}

void HoDetailUI::CreateFloorToggles() {
    DanjiHoRenderer& ho = *Opening().SelectedHo;
    const DanjiHoMeta& meta = ho.Data().meta;
    SceneObject& duplex = Object().Require("Duplex");
    duplex.SetActive(meta.층갯수 > 1);
    // Reads back the test above: a unit with a single floor gets no entries, and its model stays
    // on the floor it had.
    if (!duplex.ActiveSelf())
        return;

    // The unit that was closed last reopens on the floor its model shows, another one starts from
    // level 0. Either gives way to the lowest level with windows if it has none itself.
    const int shown = LevelWithWindows(Opening().WindowPoints, previousHoId == meta.ho_id ? previousFloorIndex : 0);
    ho.ShowModelByFloorIndex(shown, true);
    // Attached from the top down, so three levels read 3F, 2F, 1F.
    for (int level = LevelCount(meta) - 1; level >= 0; --level) {
        auto& entry = UICollection().Attach<DuplexEntry>(duplex);
        // Sets the toggle silently and before the listener is added, so the initial selection does
        // not count as a switch of floors.
        entry.SetData(level, level == shown);
        entry.OnToggled().Add(this, [this, level](bool on) {
            // Changing floors turns one toggle off and another on; reacting to the second alone
            // handles the change once.
            if (on)
                OnToggledDuplex(level);
        });
    }
}

void HoDetailUI::OnToggledDuplex(int level) {
    Opening().SelectedHo->ShowModelByFloorIndex(level, true);
    info->ChangeFloor(level);
    views->OnChangeHoFloorEvent.Raise(level);
}

void HoDetailUI::OnChangeCameraState(DanjiCameraState previous, DanjiCameraState current) {
    // Other transitions, such as the one back to WindowView, must not build the tags or hide the
    // scene.
    if (previous != DanjiCameraState::WindowView || current != DanjiCameraState::HoDetail)
        return;

    DanjiHoModel& model = Opening().SelectedHo->Model();
    // Lasts until Close, which restores the shadows.
    model.DisableAllRendererShadow();
    Find<Canvas>("compass")->SetEnabled(true);
    info->HideScene();
    info->CreateHoWindowTags(Opening().WindowPoints, model.ActiveFloorIndex(), Opening().User);
    // Comes after CreateHoWindowTags, because it takes the tags that exist at this moment.
    services->indicators.Focus<HoWindowTagIndicator>(info->HoWindowTagButtons());
}

void HoDetailUI::OnAreaUnitChanged(bool) {
    roomDetail->UpdateTexts();
    CompleteHint();
}

void HoDetailUI::OnWindowButtonClick(int level) {
    // Set before closing, since Close shows the model at this floor; otherwise the user would
    // return to the floor from which the plan was opened.
    previousFloorIndex = level;
    UICollection().Close<HoDetailUI>();
}

void HoDetailUI::Zoom(bool in) {
    // When the camera declines the change, the buttons and the hint stay as they are.
    if (!services->camera->ChangeHoDetailZoomState(in))
        return;

    UpdateZoomState(in);
    CompleteHint();
}

void HoDetailUI::UpdateZoomState(bool zoomed) {
    SetActive("zoom_out_btn", zoomed);
    // These three show only while zoomed out, and zoom_out_btn only while zoomed in, so one zoom
    // button is on offer at a time.
    for (const char* name : {"zoom_in_btn", "guid", "compass"})
        SetActive(name, !zoomed);
}

void HoDetailUI::CompleteHint() {
    services->indicators.Complete<HoWindowTagIndicator>();
}

}  // namespace plinth::danji
