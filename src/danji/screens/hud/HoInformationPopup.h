#pragma once

#include "danji/screens/hud/ChoiceSheet.h"

namespace plinth::danji {

/// The choice of what the unit panels show, as a sheet; beside the prices it offers facts about the units.
class HoInformationPopup : public ChoiceSheet {
public:
    void Initialize() override;
    void Begin(const UIParam& param) override;
};

}  // namespace plinth::danji
