#pragma once

#include "framework/diagnostics/AnalyticsTypes.h"

namespace plinth::danji {

struct DanjiServices;

/// The usage events of the complex's screens.
namespace analytics {

/// A click on the filters of the complex or building view. `dialog` is empty for a button outside any.
void FilterClicked(const DanjiServices& services, const std::string& button, const std::string& dialog,
                   const EventAttributes& extra = {});
/// A click on the choice of what the unit panels show.
void PanelChoiceClicked(const DanjiServices& services, const std::string& button, const std::string& dialog);

void WindowViewReached(const DanjiServices& services);
void WindowViewClicked(const DanjiServices& services, const std::string& button);
/// A window of the floor plan was chosen.
void WindowTagClicked(const DanjiServices& services);
void SheetExpanded(const DanjiServices& services, const std::string& appsflyerId);

}  // namespace analytics

}  // namespace plinth::danji
