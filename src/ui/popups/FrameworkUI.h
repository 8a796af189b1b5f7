#pragma once

#include "framework/lifecycle/IFrameworkUI.h"

namespace plinth::inline ui {

class IUICollection;

/// Opens the common screens for the layers below this one.
class FrameworkUI final : public IFrameworkUI {
public:
    explicit FrameworkUI(IUICollection& screens) : screens(screens) {}

    void ChangeLoadingProgress(float progress) override;
    void OpenRetry(RetryChoices choices) override;
    void CloseRetry() override;
    void OpenErrorExit() override;
    void OpenMessageBox(Notice notice) override;

private:
    IUICollection& screens;
};

}  // namespace plinth::inline ui
