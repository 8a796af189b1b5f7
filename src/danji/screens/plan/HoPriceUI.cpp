/*
 * Fills the price card from the selected building and unit, and folds its explanation open and
 * shut. Fill runs when the card opens and again when the shared UI state announces prices, so it
 * reads the selection afresh each time. The mouse handler is added in Begin and removed in Close,
 * which limits the folding by a press elsewhere to the time the card is open.
 */
#include "danji/screens/plan/HoPriceUI.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/screens/plan/PriceTexts.h"
#include "data/records/ItemData.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/text/RichText.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/input/InputManager.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// Both the click handlers and the test in OnMouseDown use these names, so a further toggle has to
// be added here to work in both.
constexpr std::array<std::string_view, 2> ToggleButtons{"price_expand_button", "price_contents_box"};

// The service type picks the kind of price. The result of the lookup is passed on untested,
// because both describing functions accept null.
PriceTexts DescribePrice(const DanjiServices& services, BuildingId building, const DanjiHoMeta& ho) {
    const UnitPrices& prices = services.buildings->Prices();
    return services.danji.PresaleServiceType()
               ? DescribePresalePrice(prices.GetDanjiHoPresalePriceData(building, ho.ho_id), ho.호)
               : DescribeMarketPrice(prices.GetDanjiHoPriceData(building, ho.ho_id));
}

}  // namespace

void HoPriceUI::Construct(const DanjiServices& sceneServices, InputManager& inputManager) {
    services = &sceneServices;
    input = &inputManager;
}

void HoPriceUI::Initialize() {
    ScreenUI::Initialize();
    for (const std::string_view button : ToggleButtons)
        AddButtonClickEvent(button, [this] { Expand(!IsActive("price_contents")); });

    // After a start straight into a unit, the prices may arrive later than the card.
    UiHelper::State().OnShoHoPrice.Add(this, [this](auto) { Fill(); });
    UiHelper::State().OnShowHoPresalePrice.Add(this, [this](auto) { Fill(); });
}

void HoPriceUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    // Taking the handler off first keeps it registered once, even if Begin runs twice without a
    // Close between.
    input->RemoveMouseDown(MouseButton::Left, this, &HoPriceUI::OnMouseDown);
    input->AddMouseDown(MouseButton::Left, this, &HoPriceUI::OnMouseDown);
    Fill();
    Expand(false);
}

void HoPriceUI::Close() {
    ScreenUI::Close();
    input->RemoveMouseDown(MouseButton::Left, this, &HoPriceUI::OnMouseDown);
}

void HoPriceUI::Fill() {
    const Ref<DanjiDongRenderer>& dong = services->selection.SelectedDong();
    const Ref<DanjiHoRenderer>& ho = services->selection.SelectedHo();
    // The price part needs both a building and a unit. Without one of them it is hidden and its
    // texts are left as they are.
    SetActive("price", dong && ho);
    if (!dong || !ho)
        return;

    const PriceTexts texts = DescribePrice(*services, dong->DongData().meta.bd_id, ho->Data().meta);
    SetText("price_title", texts.title);
    SetText("price_contents_text", LiteralText(texts.explanation));
    SetButtonInteractable("price_expand_button", texts.known);

    // One tradable item is enough to count as listed, and an empty list counts as not listed.
    const bool isListed = std::ranges::any_of(ho->ItemDatas(), &ItemData::IsTradable);
    SetText("item_info", GetStringByKey(isListed ? "$str_HoPriceUI_46" : "$str_HoPriceUI_47"));
}

void HoPriceUI::Expand(bool expanded) {
    SetActive("price_contents", expanded);
    SetActive("price_contents_tail", expanded);
}

// A press on one of the toggles is left to its click, which would otherwise open the explanation again.
void HoPriceUI::OnMouseDown(const MouseParams& mouse) {
    if (!IsActive("price_contents"))
        return;

    // Only the front hit decides. A press on something that covers a toggle folds the explanation,
    // and so does one that hits no canvas at all.
    const std::vector<CanvasHit> hits = RaycastCanvases(mouse.Position);
    if (hits.empty() || std::ranges::count(ToggleButtons, hits.front().object->Name()) == 0)
        Expand(false);
}

}  // namespace plinth::danji
