#pragma once

namespace plinth::inline framework {
class IInputManager;
class IPlinthFramework;
}  // namespace plinth::inline framework

namespace plinth::inline data {
class NetworkManager;
}

namespace plinth::inline ui {
class UIManager;
}

namespace plinth::modelhouse {

class ModelhouseManager;

/// Makes the model house's screens known to the scene's screens.
void RegisterModelhouseScreens(UIManager& ui, ModelhouseManager& manager, IPlinthFramework& running,
                               IInputManager& input, NetworkManager& network);

}  // namespace plinth::modelhouse
