#pragma once

#include "danji/screens/hud/HudSelectPopup.h"
#include "danji/screens/hud/TradeTypeChoice.h"

namespace plinth::danji {

/// The bar's list of trade types with their counts. Each tap filters the listings at once.
class HudSaleTypeSelectPopup : public HudSelectPopup {
private:
    void OnCreate() override;
    void OnEnable() override;
    void Choose(TradeTypeChoice next, const std::string& label);
    void ShowChoice() const;
    void SetText(std::string_view key, const std::string& title, int count) const;

    TradeTypeChoice choice;
};

}  // namespace plinth::danji
