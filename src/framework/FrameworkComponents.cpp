#include "framework/FrameworkComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/diagnostics/DiagnosticPanel.h"
#include "framework/input/IgnoreBlockInput.h"
#include "framework/input/Joystick.h"
#include "framework/input/MousePinch.h"
#include "framework/lifecycle/ExitApp.h"
#include "framework/lifecycle/LoadingSceneController.h"
#include "framework/lifecycle/PlinthFramework.h"

namespace plinth::inline framework {

void RegisterFrameworkComponents() {
    RegisterComponents<PlinthFramework, LoadingSceneController, ExitApp, DiagnosticPanel, IgnoreBlockInput, MousePinch,
                       Joystick, DualStickControl>();
}

}  // namespace plinth::inline framework
