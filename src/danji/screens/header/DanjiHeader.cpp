/*
 * Joins the header's parts to the camera, the area unit, the room-type filter and the floor-plan
 * screen. Initialize builds the parts and the lasting subscriptions, while Begin and Close add and
 * remove the camera ones. A change of view arrives in two steps: its begin message prepares the
 * next title and starts the flight's clip, and the settled message makes that title current and
 * triggers "arrived". The first settled view gets extra setup, because no flight led to it.
 */
#include "danji/screens/header/DanjiHeader.h"

#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/screens/header/CompassStrip.h"
#include "danji/screens/header/HeaderTexts.h"
#include "danji/screens/header/HeaderTitles.h"
#include "danji/screens/header/RoomDetail.h"
#include "danji/screens/header/RoomTypeFilter.h"
#include "danji/screens/header/TreeSwitch.h"
#include "danji/screens/plan/HoDetailUI.h"
#include "data/records/Danji.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/Button.h"
#include "ui/core/UiMessages.h"
#include "ui/dev/DevManager.h"
#include "ui/helpers/UiState.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

// The clips of a change of view differ for no, one and several rows of chips.
constexpr int MostRowsWithOwnClip = 2;
// The canvas order that the header takes while the floor plan is open.
constexpr int OrderOverFloorPlan = 3;

std::string DebugSuffix(std::span<const RoomTypeData> roomTypes, const RoomTypeTitle& title) {
    // Types are matched by their m2 title alone, and the first match wins. A match with id 12
    // gives "/12", and no match adds nothing.
    const auto found =
        std::ranges::find_if(roomTypes, [&](const RoomTypeData& type) { return type.roomTypeTitle.m2 == title.m2; });
    return found == roomTypes.end() ? "" : fmt::format("/{}", found->roomTypeId);
}

}  // namespace

struct DanjiHeader::Parts {
    Parts(const DanjiServices& services, const DevManager& dev, const UnitViews& views,
          const std::function<DanjiCameraState()>& lastView, ScreenUI& header)
        : animator(header.Object().Require<Animator>("Panel")),
          titles(services, header),
          compass(services.camera, header.Object().Require<RectTransform>("sys_compass")),
          trees(services, views, lastView, header),
          roomDetail(services, header,
                     [&](const DanjiHoDetailData& detail, RoomDetailTexts& texts) {
                         // Debug mode is read each time the texts are built, so the handler for
                         // its message only has to call UpdateTexts.
                         if (dev.DebugMode())
                             texts.area += DebugSuffix(services.danji.Complex().Data.roomTypes, detail.roomTypeTitle);
                     }),
          filter(services, lastView, header) {}

    Animator& animator;
    HeaderTitles titles;
    CompassStrip compass;
    TreeSwitch trees;
    RoomDetail roomDetail;
    RoomTypeFilter filter;
};

// The constructor and destructor are defined here, below Parts, because the unique_ptr member
// needs the complete type to destroy it.
DanjiHeader::DanjiHeader() = default;
DanjiHeader::~DanjiHeader() = default;

void DanjiHeader::Construct(const DanjiServices& danji, const DevManager& devManager, const UnitViews& unitViews,
                            std::function<DanjiCameraState()> lastCameraState) {
    services = &danji;
    dev = &devManager;
    views = &unitViews;
    lastView = std::move(lastCameraState);
}

void DanjiHeader::Initialize() {
    ScreenUI::Initialize();
    // The parts come before the subscriptions below, whose handlers use them. They look up their
    // widgets in this screen's object, so they are built here and not in Construct.
    parts = std::make_unique<Parts>(*services, *dev, *views, lastView, *this);
    // The action is looked up at the click, not stored now, so it comes from the parameter in
    // force at that time.
    AddButtonClickEvent("BackButton", [this] { Parameter().Require<DanjiHeaderParam>().BackAction(); });
    AddButtonClickEvent("ExitButton", [this] { Parameter().Require<DanjiHeaderParam>().ExitAction(); });
    // Each of these two buttons is shown while its own unit is in use, and a click switches to the
    // other unit.
    AddButtonClickEvent("UnitButton", [] { UiHelper::State().ShowPyeong(true); });
    AddButtonClickEvent("PyeongButton", [] { UiHelper::State().ShowM2(true); });

    UiState& state = UiHelper::State();
    state.OnShowM2.Add(this, [this](bool) { OnAreaUnitChanged(); });
    state.OnShowPyeong.Add(this, [this](bool) { OnAreaUnitChanged(); });
    state.OnChangeRoomType.Add(this, [this](std::span<const RoomTypeData>) { parts->titles.UpdateSubtitle(); });
    Dispatcher::Get<MessageUpdateDebugMode>().Add(this, [this](bool) { parts->roomDetail.UpdateTexts(); });
    Dispatcher::Get<MessageUIOpened>().Add(this, [this](ScreenUI& screen) { OnScreenShown(screen, true); });
    Dispatcher::Get<MessageUIClosed>().Add(this, [this](ScreenUI& screen) { OnScreenShown(screen, false); });
}

void DanjiHeader::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    // The camera may already rest in some view when the header opens, so the title is set without
    // waiting for a message.
    parts->titles.ShowCurrent(services->camera->GetState());
    ShowAreaUnitSwitch(true);
    Dispatcher::Get<MessageChangeCameraState>().AddOnce(this, &DanjiHeader::OnChangeCameraState);
    Dispatcher::Get<MessageChangeCameraBeginState>().AddOnce(this, &DanjiHeader::OnChangeCameraBeginState);
}

void DanjiHeader::Do() {
    parts->compass.Do();
    parts->trees.Do();
}

// Undoes the camera subscriptions from Begin. Those made in Initialize are not removed here.
void DanjiHeader::Close() {
    Dispatcher::Get<MessageChangeCameraState>().RemoveAll(this);
    Dispatcher::Get<MessageChangeCameraBeginState>().RemoveAll(this);
    ScreenUI::Close();
}

// The text is empty unless the list of room types is moving or its scrollbar is being dragged.
std::string_view DanjiHeader::FullThrottle() const {
    return parts->filter.IsScrolling() ? "DanjiHeader:Update dragging" : "";
}

// Tries the back button first and then the exit button, and clicks the first that responds. If
// neither does, the event has no effect here.
void DanjiHeader::OnBackButtonEventReceived() {
    for (const char* name : {"BackButton", "ExitButton"})
        if (Find<Button>(name)->Responds())
            return Click(name);
}

void DanjiHeader::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    parts->titles.ShowNext(next);
    // The compass has to hear of the change at its beginning, as it stores the camera's rotation
    // as that of the view being left.
    parts->compass.OnChangeCameraBeginState(previous, next);
    parts->trees.OnChangeCameraBeginState(previous, next);

    if (previous == DanjiView && next == DongView)
        PlayChange("danji_to_dong");
    else if (previous == DongView && next == DanjiView)
        PlayChange("dong_to_danji");
    else if (previous == WindowView && next == DongView)
        PlayChange("ho_to_dong");
    else if ((previous == DongView || previous == IntroDongHoView) && next == WindowView)
        parts->animator.SetTrigger("ho_to_window");
}

void DanjiHeader::OnChangeCameraState(DanjiCameraState, DanjiCameraState current) {
    parts->titles.ShowCurrent(current);
    // True only for the first view to settle in this header's lifetime, as the flag is never
    // reset. Closing and reopening the screen does not repeat the setup.
    if (!std::exchange(hasSettled, true))
        OnStartedIn(current);
    parts->animator.SetTrigger("arrived");
    ShowAreaUnitSwitch(current != WindowView);
}

// Brings the header to the state that a flight into this view would have left, by playing the
// matching clip. In a view other than the building's or the unit's, just the title and the compass
// are set.
void DanjiHeader::OnStartedIn(DanjiCameraState state) {
    parts->titles.ShowNext(state);
    parts->compass.OnStartedIn(state);
    if (state == DongView) {
        PlayChange("danji_to_dong");
    } else if (state == WindowView) {
        // Loaded here for a scene that opens inside a unit.
        parts->roomDetail.Load();
        PlayChange("dong_to_ho");
    }
}

// Folds the filter first, so that it does not stay expanded through the change of view. The row
// count is capped at 2 for the name: with no extra row "danji_to_dong" becomes "danji_to_dong0",
// and with five it becomes "danji_to_dong2".
void DanjiHeader::PlayChange(std::string_view clip) {
    parts->filter.Fold();
    parts->animator.SetTrigger(fmt::format("{}{}", clip, std::min(parts->filter.RowCount(), MostRowsWithOwnClip)));
}

void DanjiHeader::OnAreaUnitChanged() {
    parts->filter.ShowAreas(UiHelper::State().Pyeong);
    parts->titles.UpdateSubtitle();
    parts->roomDetail.UpdateTexts();
    // Passes the present enabled state back in, so that only the choice between the two unit
    // buttons changes.
    ShowAreaUnitSwitch(!IsActive("DisablePyeongButton"));
}

// Leaves exactly one of the three objects active: the disabled one, or else the button of the unit
// in use.
void DanjiHeader::ShowAreaUnitSwitch(bool enabled) {
    SetActive("DisablePyeongButton", !enabled);
    SetActive("PyeongButton", enabled && UiHelper::State().Pyeong);
    SetActive("UnitButton", enabled && !UiHelper::State().Pyeong);
}

void DanjiHeader::OnScreenShown(const ScreenUI& screen, bool shown) {
    if (!dynamic_cast<const HoDetailUI*>(&screen))
        return;

    // Without a value, the canvas no longer has an order of its own from here.
    Object().Require<Canvas>().order = shown ? std::optional(OrderOverFloorPlan) : std::nullopt;
    // Closing the floor plan disables the switch. It stays so until the camera settles outside
    // WindowView or the header begins again.
    ShowAreaUnitSwitch(shown);
}

}  // namespace plinth::danji
