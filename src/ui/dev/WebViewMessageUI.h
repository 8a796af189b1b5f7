#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// Shows the latest texts exchanged with the host and with pages.
class WebViewMessageUI : public ScreenUI {
public:
    static constexpr int MostLines = 200;

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void LastDo() override;
    void Close() override;

private:
    void OnReceiveMessage(const std::string& from, const std::string& message);
    void OnSendMessage(const std::string& to, const std::string& message);
    void AddLine(std::string_view direction, const std::string& channel, const std::string& message);

    bool hasNewLines = false;
};

}  // namespace plinth::inline ui
