/*
 * Moves the selection between nothing, a building and a unit inside it, and keeps camera, titles,
 * tags, messages and error reports in step. Taps on a building or a listing start tasks that wait
 * for a fade or for the camera, then go on to `SelectDong` or `EnterHo`. Entering a unit generates
 * its model, selects it and flies to its window; if it has no window, the unit is let go again.
 * Clearing runs inwards out, the unit before its building, because releasing a unit still needs
 * the building.
 */
#include "danji/scene/DanjiSelection.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/buildings/tags/TagRelocators.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/Messages.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/environment/DanjiGround.h"
#include "danji/scene/DanjiAnalytics.h"
#include "danji/scene/UnitViews.h"
#include "data/bundles/MessageFailDownloadAssetBundle.h"
#include "engine/async/Waits.h"
#include "engine/render/Camera.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "ui/helpers/UiIndicatorHandler.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

constexpr float TitleFadeSeconds = 0.075f;
// The answer for a room type that has no bundle, which is no failure.
constexpr int Forbidden = 403;

bool IsTappable(const DanjiHoRenderer& ho) {
    // Units with listings are entered by way of a listing, through `SelectHoByItem` or
    // `SetDongHo`, and rental units are not entered at all.
    return ho.ItemDatas().empty() && !ho.Data().IsLeaseCondition();
}

Ref<DanjiHoRenderer> FindHo(const DanjiDongRenderer& dong, int hoId) {
    for (const Ref<DanjiHoRenderer>& ho : dong.Hos())
        if (!ho->IsEmpty() && ho->Data().meta.ho_id == hoId)
            return ho;
    return {};
}

/// Puts a selection into error reports; an empty `what` means that it was cleared.
void Report(DiagnosticManager& diagnostics, std::string_view kind, const std::string& what) {
    diagnostics.SetUserMetadata(fmt::format("Selected{}", kind), what);
    diagnostics.LeaveBreadcrumb(what.empty() ? fmt::format("Unselect {}", kind)
                                             : fmt::format("Select {} {}", kind, what));
}

}  // namespace

DanjiSelection::DanjiSelection(const DanjiServices& services) : services(services) {
    Dispatcher::Get<MessageFailDownloadAssetBundle>().Add(
        this, [this](const std::string& path, const WebRequestException& error) {
            // Remembers a failed room type download until `EnterHo` reads and clears it. A
            // response of 500 sets the flag, 403 does not, and `|=` keeps a later harmless message
            // from wiping an earlier failure.
            isDownloadFailed |= path.find("danji/roomtype/") != path.npos && error.ResponseCode != Forbidden;
        });
}

void DanjiSelection::SelectDanjiDongRenderer(DanjiDongRenderer& target, std::optional<Vec3> focus) {
    if (services.manager.LastCameraState() != DanjiView)
        return;
    tasks.Run(SelectAfterTitlesFade(target, focus.value_or(target.Center())));
    analytics::DongTapped(services);
}

Task<> DanjiSelection::SelectAfterTitlesFade(Ref<DanjiDongRenderer> target, std::optional<Vec3> focus) {
    for (const Ref<DanjiDongRenderer>& other : services.buildings->Dongs())
        if (other != target)
            other->BeginTitleFadeOut();
    co_await engine::Delay(TitleFadeSeconds);

    // Another selection may have been made during the wait, and the one already in place wins. The
    // target is held as a `Ref` by value because the coroutine outlives the call that started it.
    if (!dong) {
        SelectDong(*target);
        FocusDong(focus);
    }
}

void DanjiSelection::SelectDong(DanjiDongRenderer& target) {
    if (!services.camera->IsStateChanging())
        services.areaBuildings->Unselect();
    // The units are loaded first, since marking a room type further down goes through them. That
    // marking also needs `dong` to be set already, or it would reach no unit.
    target.LoadHos();
    services.buildings->SelectDong(target);
    Dispatcher::Get<MessageDanjiDongSelected>().Dispatch(target.DongData(), target.BuildingData());
    dong = target;
    target.Select();
    if (selectedRoomType != 0)
        CheckRoomType(selectedRoomType);
    Report(services.diagnostics, "Dong", fmt::format("{}({})", target.DongData().meta.동, target.Id()));
}

void DanjiSelection::FocusDong(std::optional<Vec3> focus) {
    const Vec3 center = dong->Center();
    // A tapped point only supplies height; the camera still aims at the building's axis. With a
    // point at height 20 and a bottom height of -3, it aims at 23.
    services.camera->FocusDong(focus ? WithY(center, focus->y + std::abs(dong->BottomHeight())) : center,
                               dong->WorldBounds());
    services.buildings->ShowTitles(false);
    services.ground->ShowTrees(true);
}

void DanjiSelection::UnfocusDong() {
    for (const Ref<DanjiDongRenderer>& each : services.buildings->Dongs())
        each->Unoverlap();
    // Has to come before `ClearDong`: without a selected building there are no units to reach, and
    // their marks would stay. It also forgets the room type, so the next building starts unmarked.
    UncheckRoomType();
    ClearDong();
    services.camera->UnfocusDong();
    services.buildings->ShowTitles(true);
    services.hoPanels->Relese();
}

void DanjiSelection::ClearDong() {
    if (!dong)
        return;
    // A waiting `SelectItemOnArrival` uses `dong` as soon as the camera arrives, so it must end
    // before `dong` is emptied.
    tasks.StopAll();
    services.buildings->Prices().CancelHoPriceData();
    dong->Unselect();
    // `ClearHo` calls into `dong`, so the building is released only after it.
    ClearHo();
    dong = nullptr;
    services.buildings->UnselectDong();
    Dispatcher::Get<MessageDanjiDongUnselected>().Dispatch();
    Report(services.diagnostics, "Dong", "");
}

void DanjiSelection::ShowDongDetail() {
    if (dong)
        dong->ShowItems(true);
    services.tagRelocators->Start();
    services.indicators.Focus<HoPanelIndicator>();
}

void DanjiSelection::UpdateOverlapDong() {
    const IDanjiCameraController& camera = *services.camera;
    if (!dong || camera.GetState() != DongView || camera.IsTransitioning(DongView, DongView))
        return;

    // Distance along the view direction. The camera's own position is left out because it would
    // shift both sides of the comparison equally. With the selected building at 55, one at 40 is
    // hidden and one at 70 is shown.
    const auto depthOf = [&](const DanjiDongRenderer& building) { return Dot(building.Center(), camera.Forward()); };
    const float selectedDepth = depthOf(*dong);
    for (const Ref<DanjiDongRenderer>& other : services.buildings->Dongs())
        if (other != dong)
            depthOf(*other) < selectedDepth ? other->Overlap() : other->Unoverlap();
}

void DanjiSelection::SetDongHo(DanjiDongRenderer& building, const Ref<DanjiHoRenderer>& unit, const ItemData* listing) {
    SelectDong(building);
    if (unit && (IsTappable(*unit) || !unit->ItemDatas().empty())) {
        ShowDongDetail();
        building.SelectHos();
        services.buildings->Prices().PrepareHoPriceData();
        // Uses the given listing, else the unit's first own listing, else none.
        EnterHo(*unit, listing || unit->ItemDatas().empty() ? listing : unit->ItemDatas().front());
    }
    // Covers a missing unit, a rental one without listings, and a unit that `SelectHo` let go for
    // lack of a window: in each case the camera settles on the building.
    if (!ho)
        FocusDong({});
}

void DanjiSelection::SelectHoRenderer(DanjiHoRenderer& target) {
    if (dong && IsTappable(target))
        EnterHo(target, nullptr);
}

void DanjiSelection::SelectHoByItem(DanjiDongRenderer& building, const ItemData& listing) {
    const DanjiCameraState state = services.manager.LastCameraState();
    if (services.camera->IsStateChanging() || (state != DanjiView && state != DongView))
        return;

    if (!dong) {
        SelectDong(building);
        FocusDong({});
    }
    // The listing is kept by pointer, through the wait and then in `item`, so it must outlive the
    // selection.
    tasks.Run(SelectItemOnArrival(&listing));
}

Task<> DanjiSelection::SelectItemOnArrival(const ItemData* listing) {
    // Goes straight on if the building view is already reached. If no unit has the listing's id,
    // the building simply stays selected.
    while (services.manager.LastCameraState() != DongView)
        co_await NextFrame();
    if (const Ref<DanjiHoRenderer> target = FindHo(*dong, listing->areaHoId))
        EnterHo(*target, listing);
}

void DanjiSelection::EnterHo(DanjiHoRenderer& target, const ItemData* listing) {
    if (ho)
        return;

    const DanjiHoMeta& meta = target.Data().meta;
    analytics::HoModelLoad(services, "진입", target.VisitState(), meta);
    services.buildings->Models().GenerateHoModels(target);
    analytics::HoTapped(services, meta, listing);

    // Set before `SelectHo`, so that listeners of its messages can already read the listing. If
    // the unit turns out to have no window, `ClearHo` empties `item` again and no listing is
    // reported.
    item = listing;
    SelectHo(target);
    if (item)
        Report(services.diagnostics, "Item", std::to_string(item->id));

    // Reading the flag also resets it, so one failure is counted for one unit. A failure takes
    // precedence over whatever the model holds.
    if (std::exchange(isDownloadFailed, false))
        analytics::NoFloorPlan(services, "다운로드실패", meta);
    else if (target.Model().HasHoModel() && target.Model().HasHoModelFloor())
        analytics::HoModelLoad(services, "완료", target.VisitState(), meta);
    else
        analytics::NoFloorPlan(services, "미지원", meta);
    // Comes last, so that the events above read the visit state as it was before this visit.
    target.Visit();
}

void DanjiSelection::SelectHo(DanjiHoRenderer& target) {
    Report(services.diagnostics, "Ho", fmt::format("{}({})", target.Data().meta.호, target.Data().meta.ho_id));
    ho = target;
    target.Select();
    dong->ShowItems(false);
    AnnounceHo();

    // `FocusLivingRoom` looks the unit up through the selection, which is why `ho` is set
    // beforehand. When it returns false, the steps above are undone and the tags come back.
    if (services.manager.Views().FocusLivingRoom()) {
        dong->CreateSelectedHoRenderer(target);
    } else {
        ClearHo();
        dong->ShowItems(true);
    }
}

void DanjiSelection::ClearHo() {
    if (!ho)
        return;
    ho->Unselect();
    // Sent while `ho` and `item` are still set; `AnnounceHo` follows once both are empty.
    Dispatcher::Get<MessageDanjiHoUnselected>().Dispatch();
    services.diagnostics.SetUserMetadata("SelectedItem", "");
    Report(services.diagnostics, "Ho", "");
    dong->ShowModel(true);
    ho = nullptr;
    item = nullptr;
    AnnounceHo();
}

void DanjiSelection::AnnounceHo() {
    services.indicators.Complete<HoPanelIndicator>();
    // Also sent on clearing, with an empty `Ref`, so listeners must expect one.
    Dispatcher::Get<MessageDanjiHoSelected>().Dispatch(ho);
}

void DanjiSelection::CheckRoomType(int roomType) {
    ClearHo();
    // Resets `selectedRoomType` to 0. `roomType` is a copy, so callers may pass the current value
    // to have the marks applied afresh.
    UncheckRoomType();
    selectedRoomType = roomType;
    if (dong)
        for (const Ref<DanjiHoRenderer>& each : dong->Hos())
            if (each->Data().meta.룸타입id == roomType)
                each->Check();
}

void DanjiSelection::UncheckRoomType() {
    selectedRoomType = 0;
    if (dong)
        for (const Ref<DanjiHoRenderer>& each : dong->Hos())
            each->Uncheck();
}

}  // namespace plinth::danji
