#pragma once

#include "danji/screens/hud/HudSelectPopup.h"
#include "engine/scene/Event.h"

namespace plinth::danji {

/// The bar's list of the prices that the unit panels can show.
class HudInformationSelectPopup : public HudSelectPopup {
public:
    Event<> OnPicked;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace plinth::danji
