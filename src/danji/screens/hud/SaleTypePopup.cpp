/*
 * Lets the user put together a filter of trade types and apply it with a confirm button. Taps
 * change only the working choice; Confirm copies it to the confirmed one and announces it. Closing
 * in any other way leaves the confirmed choice as it was.
 */
#include "danji/screens/hud/SaleTypePopup.h"

#include "danji/screens/ScreenAnalytics.h"
#include "framework/diagnostics/StringTable.h"
#include "ui/helpers/UiState.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

constexpr const char* DialogName = "아파트필터";

}  // namespace

void SaleTypePopup::Initialize() {
    ChoiceSheet::Initialize();
    AddButtonClickEvent("all_type_default_state", [this] {
        choice = {};
        OnOptionClicked("전체");
    });
    for (std::size_t i = 0; i < TradeOptions.size(); ++i) {
        // ShowOption shows just one of an option's two looks at a time, so both need the click for
        // the option to toggle on and off.
        for (const char* look : {"default", "selected"}) {
            AddButtonClickEvent(fmt::format("{}_{}_state", TradeOptions[i].key, look), [this, i] {
                choice.Toggle(i);
                OnOptionClicked(TradeOptions[i].label);
            });
        }
    }
    AddButtonClickEvent("trade_off_default_state", [this] { HideListings(); });
    AddButtonClickEvent("confirm_button", [this] { Confirm(); });
}

void SaleTypePopup::Begin(const UIParam& param) {
    ChoiceSheet::Begin(param);
    // Taps that were never confirmed are dropped here, and the sheet opens with the last confirmed
    // choice.
    choice = confirmed;
    // The counts must be ready before ShowChoice, which uses them for the confirm text.
    counts = CountByTradeType(*services);
    for (std::size_t i = 0; i < TradeOptions.size(); ++i) {
        const std::string text = fmt::format("{} ({})", GetStringByKey(TradeOptions[i].titleKey), counts[i]);
        SetText(fmt::format("sys_{}_txt", TradeOptions[i].key), text);
        // Both looks carry the same text, a title with its count, such as "(12)" for 12 listings,
        // so switching looks does not change it.
        SetText(fmt::format("sys_{}_txt_selected", TradeOptions[i].key), text);
    }
    ShowChoice();
}

void SaleTypePopup::OnOptionClicked(const std::string& label) {
    ShowChoice();
    analytics::FilterClicked(*services, label, DialogName);
}

void SaleTypePopup::Confirm() {
    confirmed = choice;
    listingsHidden = false;
    confirmed.Announce();
    Close();
}

void SaleTypePopup::HideListings() {
    // Hiding leaves the confirmed choice alone, so the next opening still shows it, and Confirm
    // brings it back.
    UiHelper::State().TradeTypeFilterChange("매물숨김", {}, false);
    const bool wereHidden = std::exchange(listingsHidden, true);
    analytics::FilterClicked(*services, "매물끄기", DialogName, {{"status", wereHidden ? "0" : "1"}});
    Close();
}

void SaleTypePopup::ShowChoice() {
    ShowOption("all_type", choice.IsAll());
    for (std::size_t i = 0; i < TradeOptions.size(); ++i)
        ShowOption(TradeOptions[i].key, choice.IsChosen(i));
    SetText("confirm_text", choice.ConfirmText(counts));
}

void SaleTypePopup::ShowOption(const std::string& key, bool selected) {
    SetActive(key + "_default_state", !selected);
    SetActive(key + "_selected_state", selected);
}

}  // namespace plinth::danji
