#pragma once

namespace plinth::inline framework {
class IInputManager;
class IPlinthFramework;
}  // namespace plinth::inline framework

namespace plinth::inline ui {

class UIManager;

/// Lets templates use the effects and widgets of this layer.
void RegisterUiComponents();

/// Makes the message box, toasts, covers, error screens and terms known to a scene's manager.
void RegisterCommonScreens(UIManager& ui, IInputManager& input, IPlinthFramework& running);

}  // namespace plinth::inline ui
