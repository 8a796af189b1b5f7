/*
 * Runs the bottom bar: it decides whether the listing filter is offered, opens and closes the two
 * lists above the bar, and keeps the captions in step with the shared UI state. Two animators
 * carry the visible state, one for the bar and one for the lists. Initialize wires up the buttons,
 * while Begin and Close add and remove the camera and mouse handlers. Construct must come first,
 * since these handlers use the pointers it stores.
 */
#include "danji/screens/hud/HudButtons.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/PartnerAgents.h"
#include "danji/screens/ScreenAnalytics.h"
#include "danji/screens/hud/HudInformationSelectPopup.h"
#include "danji/screens/hud/HudSaleTypeSelectPopup.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasQueries.h"
#include "framework/diagnostics/Logger.h"
#include "framework/input/InputManager.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

// Every kind but the two named ones gets "시세", None included, so Begin skips the call for None.
const char* OpeningLabel(UnitPriceType kind) {
    return kind == UnitPriceType::DanjiHoPublicPrice    ? "공시지가"
           : kind == UnitPriceType::DanjiHoPresalePrice ? "분양가"
                                                        : "시세";
}

// Complexes with service type "청약마감" or "청약중", and those without an inquirable complex in the
// details, offer nothing, whatever their listings.
bool HasListingsToOffer(const DanjiServices& services, const ListingDetails& details) {
    const std::string& serviceType = services.danji.ServiceType();
    if (serviceType == "청약마감" || serviceType == "청약중" || !details.InquirableDanji())
        return false;

    // With a building selected only its listings count, so a complex with 12 listings and none in
    // that building gets no filter button.
    ListingQuery query;
    if (const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong())
        query.building = dong->Id();
    return CountListings(services.danji.Complex().Items, query) > 0;
}

}  // namespace

void HudButtons::Construct(const DanjiServices& danji, ListingDetails& listingDetails, InputManager& inputManager) {
    services = &danji;
    details = &listingDetails;
    input = &inputManager;
    for (const Ref<HudSelectPopup>& popup : FindAll<HudSelectPopup>())
        popup->Construct(danji);
}

void HudButtons::Initialize() {
    ScreenUI::Initialize();
    bar = Find<Animator>("bottom");
    popups = Find<Animator>("select_popup");
    // The bar's animation raises this event, so the filter button can be judged again partway
    // through a transition, against the building selected by then.
    bar->OnEvent.Add(this, [this](const std::string& name) {
        if (name == "UpdateButtonVisible")
            UpdateItemButton();
    });

    const Ref saleTypes = Find<HudSaleTypeSelectPopup>("sale_type_select_popup");
    AddButtonClickEvent("sys_item_button", [this, saleTypes] {
        if (TogglePopup(*saleTypes, "show_sale_type"))
            analytics::FilterClicked(*services, "아파트필터", "");
    });

    const Ref prices = Find<HudInformationSelectPopup>("information_select_popup");
    // The price list closes after a pick. The list of trade types has no such hook and stays open
    // for further taps.
    prices->OnPicked.Add(this, &HudButtons::CloseSelectPopup);
    AddButtonClickEvent("sys_ho_information_button", [this, prices] {
        if (TogglePopup(*prices, "show_information"))
            analytics::PanelChoiceClicked(*services, "마커값설정", "");
    });

    UiState& state = UiHelper::State();
    state.OnChangeHoInformationText.Add(this, [this](const std::string& text) { SetText("sys_menu_txt", text); });
    state.OnTradeTypeFilterChanged.Add(this, [this](const std::string& text, std::span<const std::string>, bool) {
        SetText("sys_trantype_txt", text);
    });
}

void HudButtons::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    Dispatcher::Get<MessageChangeCameraBeginState>().AddOnce(this, &HudButtons::OnChangeCameraBeginState);
    input->mouse.down[MouseButton::Left].AddOnce(this, &HudButtons::OnMouseDown);
    if (const UnitPriceType kind = UiHelper::State().PriceType; kind != UnitPriceType::None)
        SetText("sys_menu_txt", OpeningLabel(kind));

    // A repeated Begin first stops the routine of the earlier one, so that two fetches do not both
    // go on to show the bar.
    StopRoutines();
    StartRoutine(SetButtonVisibleAsync());
}

void HudButtons::Close() {
    ScreenUI::Close();
    Dispatcher::Get<MessageChangeCameraBeginState>().RemoveAll(this);
    input->RemoveMouseDown(MouseButton::Left, this, &HudButtons::OnMouseDown);
}

Task<> HudButtons::SetButtonVisibleAsync() {
    try {
        // The fetch is given the details that HasListingsToOffer reads, so the filter button is
        // judged only after it. A failure is just logged, and the bar still appears.
        co_await FetchPartnersAgent(services, details);
    } catch (const std::exception& error) {
        Logger("HudButtons").WriteDebug("No partner agents: {}", error.what());
    }
    UpdateItemButton();

    // After a slow reply, a change of view has taken charge of the bar.
    if (bar->IsIn("hidden"))
        bar->SetTrigger("show");
}

void HudButtons::UpdateItemButton() {
    SetActive("sys_item_button", HasListingsToOffer(*services, *details));
}

// The popup's own active flag tells whether it is open, so a second click on its button closes it.
// Callers log a click only when the result is true.
bool HudButtons::TogglePopup(HudSelectPopup& popup, std::string_view trigger) {
    if (popup.Object().ActiveSelf()) {
        CloseSelectPopup();
        return false;
    }
    // The list is placed before the trigger starts its animation, so it opens at the height of its
    // button.
    popup.PlaceAtButton();
    popups->SetTrigger(trigger);
    return true;
}

void HudButtons::CloseSelectPopup() {
    popups->SetTrigger("init");
}

// Only the four steps between neighbouring views have a bar animation. Any other change, such as
// DanjiView to WindowView, sets no bar trigger, yet still closes the lists and updates the
// background.
void HudButtons::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    if (previous == DanjiView && next == DongView)
        bar->SetTrigger("danji_to_dong");
    else if (previous == DongView && next == DanjiView)
        bar->SetTrigger("dong_to_danji");
    else if (previous == DongView && next == WindowView)
        bar->SetTrigger("dong_to_ho");
    else if (previous == WindowView && next == DongView)
        bar->SetTrigger("ho_to_dong");

    if (previous == DanjiView || previous == DongView)
        CloseSelectPopup();
    SetActive("background", next == DanjiView || next == DongView);
}

void HudButtons::OnMouseDown(const MouseParams& mouse) {
    // A press on this screen's own objects must not close the list. Otherwise a press on the open
    // list's button could close it, and the click that follows would open it again.
    const auto isOwn = [this](const CanvasHit& hit) { return hit.object->IsWithin(Object()); };
    if (!popups->IsIn("init") && std::ranges::none_of(RaycastCanvases(mouse.Position), isOwn))
        CloseSelectPopup();
}

}  // namespace plinth::danji
