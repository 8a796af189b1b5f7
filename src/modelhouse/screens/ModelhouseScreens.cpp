/*
 * Ties each of four model house screens to a callback that hands it the manager, the running
 * framework or the input manager through its Construct.
 */
#include "modelhouse/screens/ModelhouseScreens.h"

#include "modelhouse/screens/ModelhouseCloseUI.h"
#include "modelhouse/screens/ModelhouseDPad.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseToastMessage.h"
#include "ui/core/UIManager.h"

namespace plinth::modelhouse {

void RegisterModelhouseScreens(UIManager& ui, ModelhouseManager& manager, IPlinthFramework& running,
                               IInputManager& input) {
    // The callbacks capture by reference, so the manager, the framework and the input manager must
    // outlive every call of them.
    ui.Register<ModelhouseMainUI>([&](ModelhouseMainUI& screen) { screen.Construct(manager); });
    ui.Register<ModelhouseCloseUI>([&](ModelhouseCloseUI& screen) { screen.Construct(running, manager); });
    ui.Register<ModelhouseDPad>([&](ModelhouseDPad& screen) { screen.Construct(manager, input); });
    ui.Register<ModelhouseToastMessage>([&](ModelhouseToastMessage& screen) { screen.Construct(input); });
}

}  // namespace plinth::modelhouse
