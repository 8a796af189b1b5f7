#pragma once

#include "ui/core/IUICollection.h"

#include <string>

namespace plinth::danji {

/// The screen if it is open and has not closed itself.
template <class Screen>
Ref<Screen> FindVisible(const IUICollection& screens) {
    const Ref<Screen> screen = screens.Find<Screen>();
    return screen && screen->IsVisible() ? screen : nullptr;
}

/// Passes a text of the host on to the page of every open sheet.
void ForwardToOpenPages(const IUICollection& screens, const std::string& message);

}  // namespace plinth::danji
