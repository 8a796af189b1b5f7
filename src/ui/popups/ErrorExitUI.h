#pragma once

#include "framework/lifecycle/IPlinthFramework.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// The fatal error screen, whose only button leaves the module.
class ErrorExitUI : public ScreenUI {
public:
    void Construct(IPlinthFramework& running) { plinthFramework = &running; }

    void Initialize() override {
        ScreenUI::Initialize();
        AddButtonClickEvent("btn2", [this] { plinthFramework->Quit(); });
    }

private:
    IPlinthFramework* plinthFramework = nullptr;
};

}  // namespace plinth::inline ui
