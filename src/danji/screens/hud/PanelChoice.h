#pragma once

#include "ui/helpers/UiState.h"

namespace plinth::danji {

struct DanjiServices;

/// Whether a complex of that service type has this kind of value for its unit panels.
bool IsOffered(UnitPriceType kind, std::string_view serviceType);

/// Has the unit panels show that kind, and the bar say so.
void ChoosePanelValue(const DanjiServices& services, UnitPriceType kind);

}  // namespace plinth::danji
