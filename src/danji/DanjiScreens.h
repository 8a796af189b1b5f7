#pragma once

namespace plinth::inline framework {
class InputManager;
}

namespace plinth::inline ui {
class DevManager;
class UIManager;
}  // namespace plinth::inline ui

namespace plinth::danji {

struct DanjiServices;

/// Registers the components that the templates of the complex's screens use.
void RegisterScreenComponents();

/// Makes the complex's screens and tags known to `ui`.
void RegisterDanjiScreens(UIManager& ui, const DanjiServices& services, InputManager& input, DevManager& dev);

}  // namespace plinth::danji
