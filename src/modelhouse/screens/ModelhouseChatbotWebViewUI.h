#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::modelhouse {

class TourAudio;
class ModelhouseWebPage;

/// The sale's chatbot, full screen, on the stage's own web host; the page closes it with "closeWebview". Its alerts are
/// shown in a message box.
class ModelhouseChatbotWebViewUI : public ScreenUI {
public:
    struct ModelhouseChatbotParam {
        /// Ends the interaction of the beacon that opened the screen, as `ModelhouseUIPopup` gives it; empty when the
        /// sale form did.
        std::function<void()> Interaction;
    };

    ModelhouseChatbotWebViewUI();
    ~ModelhouseChatbotWebViewUI() override;

    void Construct(const TourAudio& audio);

    void Initialize() override;
    void Begin(const UIParam& param) override;
    /// Clicks, whichever way it is closed.
    void Close() override;

    /// "/offer/chat-bot" on `host`, with the marketing source as its one value.
    static std::string Address(std::string_view host, std::string_view marketingSource);

private:
    void ConsumeReactMessage(const std::string& command);
    void ShowAlert(const std::string& text);

    std::unique_ptr<ModelhouseWebPage> page;
    const TourAudio* tourAudio = nullptr;
    std::function<void()> interaction;
    bool open = false;
};

}  // namespace plinth::modelhouse
