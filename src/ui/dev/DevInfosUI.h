#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// Lists facts about the user, the device and the build.
class DevInfosUI : public ScreenUI {
public:
    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;
};

}  // namespace plinth::inline ui
