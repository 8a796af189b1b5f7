#pragma once

#include "framework/lifecycle/IManager.h"
#include "ui/dev/DevCommands.h"

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::inline ui {

class UIManager;

/// Opens the developer console on every stage but prod, and owns its commands and the debug mode.
class DevManager : public IManager {
public:
    DevManager(UIManager& ui, const PlinthDataProvider& dataProvider);

    void FinalBegin() override;
    void Release(ReleaseReason) override { commands = {}; }

    /// A scene adds its own commands here.
    DevCommands& Commands() { return commands; }
    /// Whether this stage has the console.
    bool DevCommandState() const;

    bool DebugMode() const { return debugMode; }
    /// Dispatches `MessageUpdateDebugMode`, changed or not.
    void SetDebugMode(bool value);

    /// A tuning value that two commands set and the statistics show.
    int IdleRenderFrameInterval = 2;

private:
    void AddViewCommands();
    void AddSettingCommands();

    UIManager& ui;
    const PlinthDataProvider& dataProvider;
    DevCommands commands;
    bool debugMode = false;
};

}  // namespace plinth::inline ui
