#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class TextField;
}

namespace plinth::inline ui {

class DevManager;

/// The developer console, which is always open and draws nothing until it is called for.
///
/// A four-finger tap, or Tab, shows the plain panel; held for two seconds, either switches the debug mode instead.
/// The backquote key shows the panel with suggestions.
class DevCommandUI : public ScreenUI {
public:
    void Construct(DevManager& manager) { devManager = &manager; }

    void Initialize() override;
    void Do() override;

private:
    void WatchGesture();
    void TogglePanel(std::string_view name, TextField& itsField);
    void Suggest(const std::string& line);
    SceneObject& SuggestionButton(std::size_t index);
    void Complete(const std::string& line);
    void OnEndEdit(const std::string& line);
    void ExcuteCommand(const std::string& line);

    DevManager* devManager = nullptr;
    Ref<TextField> field, mobileField;
    /// The names on the suggestion buttons that are shown.
    std::vector<std::string> suggested;
    std::optional<double> gestureStart;
};

}  // namespace plinth::inline ui
