/*
 * Filters listings by trade type straight from the list, with no confirm step. Each accepted tap
 * runs through Choose, which stores the choice, repaints the rows, announces the choice and logs
 * the tap. The choice outlives closing, while the counts are taken again on each opening.
 */
#include "danji/screens/hud/HudSaleTypeSelectPopup.h"

#include "danji/screens/ScreenAnalytics.h"
#include "engine/canvas/graphics/Text.h"
#include "framework/diagnostics/StringTable.h"

namespace plinth::danji {

void HudSaleTypeSelectPopup::OnCreate() {
    OnClick("all", [this] {
        if (!choice.IsAll())
            Choose({}, "전체");
    });
    for (std::size_t i = 0; i < TradeOptions.size(); ++i) {
        OnClick(TradeOptions[i].key, [this, i] {
            // A tap on the only chosen type is ignored, so it cannot be switched off that way. The
            // "all" row is the way back to everything.
            if (choice.IsOnlyChoice(i))
                return;
            TradeTypeChoice next = choice;
            next.Toggle(i);
            Choose(next, TradeOptions[i].label);
        });
    }
    ShowChoice();
}

void HudSaleTypeSelectPopup::OnEnable() {
    HudSelectPopup::OnEnable();
    const TradeCounts counts = CountByTradeType(*services);
    // A default choice means all types, so its count belongs on the "all" row whatever is chosen
    // now.
    SetText("all", "전체", TradeTypeChoice().Count(counts));
    for (std::size_t i = 0; i < TradeOptions.size(); ++i)
        SetText(TradeOptions[i].key, GetStringByKey(TradeOptions[i].titleKey), counts[i]);
}

void HudSaleTypeSelectPopup::Choose(TradeTypeChoice next, const std::string& label) {
    choice = next;
    // The rows are repainted from the stored member, so it must be assigned first.
    ShowChoice();
    choice.Announce();
    analytics::FilterClicked(*services, label, "아파트필터");
}

void HudSaleTypeSelectPopup::ShowChoice() const {
    SelectButton("all", choice.IsAll());
    for (std::size_t i = 0; i < TradeOptions.size(); ++i) {
        SelectButton(TradeOptions[i].key, choice.IsChosen(i));
        Row(TradeOptions[i].key).Require("check").SetActive(choice.IsChosen(i));
    }
}

void HudSaleTypeSelectPopup::SetText(std::string_view key, const std::string& title, int count) const {
    Row(key).Require<Text>("type_text").SetText(title);
    Row(key).Require<Text>("count_text").SetText(std::to_string(count));
}

}  // namespace plinth::danji
