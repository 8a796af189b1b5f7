#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// The modal dialog: a title, a description, a button that closes it and a button that acts.
class MessageBox : public ScreenUI, public IBackButtonEventReceiver {
public:
    struct ButtonData {
        std::string Text;
        /// Not used for a close button.
        std::function<void()> Action;
        bool CloseButton = false;
    };

    /// Title and description are rich text.
    struct MessageBoxUIParam {
        std::string Title;
        std::string Desc;
        /// The first two count. Of two of one kind, the later gives the label.
        std::vector<ButtonData> Datas;
        /// A touch outside, or the back button, closes it.
        bool CloseTouchOut = true;
        /// Hides the scene behind it.
        bool ShowBackground = false;
        /// The action button closes it too.
        bool CloseOnClick = false;
    };

    class MessageBoxUIParamBuilder {
    public:
        MessageBoxUIParamBuilder& SetTitle(std::string text);
        MessageBoxUIParamBuilder& SetDesc(std::string text);
        MessageBoxUIParamBuilder& SetCloseTouchOut(bool closeTouchOut);
        /// An action button leaves the box open.
        MessageBoxUIParamBuilder& AddButton(std::string text, Action action, bool closeButton);
        MessageBoxUIParam Build() const { return param; }

    private:
        MessageBoxUIParam param;
    };

    void Begin(const UIParam& param) override;
    void Close() override;
    void OnBackButtonEventReceived() override;

private:
    void ShowButton(const ButtonData& data, bool closeOnClick);
    void RemoveActions();
};

}  // namespace plinth::inline ui
