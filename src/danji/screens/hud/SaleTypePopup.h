#pragma once

#include "danji/screens/hud/ChoiceSheet.h"
#include "danji/screens/hud/TradeTypeChoice.h"

namespace plinth::danji {

/// The trade-type filter as a sheet: a choice takes effect when it is confirmed, and the listings can be hidden.
class SaleTypePopup : public ChoiceSheet {
public:
    void Initialize() override;
    void Begin(const UIParam& param) override;

private:
    void OnOptionClicked(const std::string& label);
    void Confirm();
    void HideListings();
    void ShowChoice();
    void ShowOption(const std::string& key, bool selected);

    TradeTypeChoice confirmed, choice;
    TradeCounts counts{};
    bool listingsHidden = false;
};

}  // namespace plinth::danji
