#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// A caption that stays for a moment, fades and closes itself.
class RoomPresentation : public ScreenUI {
public:
    void SetData(const std::string& title, const std::string& description);

    void Begin(const UIParam& param) override;
    void Do() override;
    void Close() override;

private:
    float remaining = 0;
};

}  // namespace plinth::inline ui
