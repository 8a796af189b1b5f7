#pragma once

#include "danji/scene/DanjiServices.h"

#include <string>

namespace plinth::inline ui {
class UIManager;
}

namespace plinth::danji {

/// Makes the three sheets and the inquiry screen known.
void RegisterWebScreens(UIManager& screens, const DanjiServices& services);

/// Passes a text of the host on to the page of every open sheet.
void ForwardToOpenPages(const IUICollection& screens, const std::string& message);

}  // namespace plinth::danji
