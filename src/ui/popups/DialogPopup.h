#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// One line of a scripted conversation.
struct Dialog {
    enum class Command {
        Text,      ///< Shows `Value[0]` until the user goes on.
        Selector,  ///< A choice labelled `Value[0]` that leads to the key `Value[1]`; choices in a row show together.
        Go,        ///< Jumps to the key `Value[0]`.
    };

    int Key = 0;
    Command command = Command::Text;
    std::vector<std::string> Value;
};

/// Plays a conversation in order of its keys. It closes after the last line, or at a jump that leads nowhere.
class DialogPopup : public ScreenUI {
public:
    struct DialogPopupParam {
        /// Runs once, when the popup closes.
        Action OnClickReturn;
        std::vector<Dialog> Dialogs;
    };

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

private:
    using Line = std::vector<Dialog>::const_iterator;

    void Play(Line line);
    Line LineWithKey(std::string_view key) const;
    void GenerateSelectors();
    void RemoveSelectors();

    std::vector<Dialog> dialogs;
    Line current = dialogs.end();
    Action onClickReturn;
    std::vector<Ref<SceneObject>> selectors;
};

}  // namespace plinth::inline ui
