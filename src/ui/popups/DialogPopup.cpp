/*
 * Runs a scripted conversation as a small state machine over lines sorted by key. Play is the
 * single step: it clears the old choices, follows jumps, and then shows a text, shows a group of
 * choices or closes. The next button and the choice buttons lead back into Play, and `current`
 * marks the line being shown.
 */
#include "ui/popups/DialogPopup.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/util/Text.h"

#include <algorithm>

namespace plinth::inline ui {
namespace {

std::string ValueAt(const Dialog& dialog, std::size_t index) {
    return index < dialog.Value.size() ? dialog.Value[index] : "";
}

}  // namespace

void DialogPopup::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("ReturnButton", [this] { Close(); });
    AddButtonClickEvent("next_button", [this] {
        // Only a text can be passed this way; at choices the user has to pick one, and at the end
        // there is no line to read.
        if (current != dialogs.end() && current->command == Dialog::Command::Text)
            Play(current + 1);
    });
}

void DialogPopup::Begin(const UIParam& param) {
    const auto& script = param.Require<DialogPopupParam>();
    ScreenUI::Begin(param);
    // Has to be set before Play, which closes the popup at once for an empty script and then runs
    // this action.
    onClickReturn = script.OnClickReturn;
    dialogs = script.Dialogs;
    // Lines with equal keys keep their order in the script, and a jump to such a key lands on the
    // first of them.
    std::ranges::stable_sort(dialogs, {}, &Dialog::Key);
    SetText("dialog_text", "");
    Play(dialogs.begin());
}

void DialogPopup::Close() {
    ScreenUI::Close();
    // Taking the action out before calling it keeps a second Close, even one made by the action
    // itself, from running it again.
    if (const Action action = std::exchange(onClickReturn, {}))
        action();
}

void DialogPopup::Play(Line line) {
    RemoveSelectors();
    // More jumps than lines can only be a circle.
    for (std::size_t jumps = 0; line != dialogs.end() && line->command == Dialog::Command::Go; ++jumps)
        line = jumps < dialogs.size() ? LineWithKey(ValueAt(*line, 0)) : dialogs.end();

    // The end is reached after the last line, through a key that is missing or no number, or when
    // jumps run out. Two lines that jump to each other use up two jumps, and the third ends the
    // loop.
    current = line;
    if (current == dialogs.end())
        return Close();

    const bool isText = current->command == Dialog::Command::Text;
    SetActive("next_button", isText);
    if (isText)
        SetText("dialog_text", ValueAt(*current, 0));
    else
        GenerateSelectors();
}

DialogPopup::Line DialogPopup::LineWithKey(std::string_view key) const {
    const std::optional<int> number = ParseNumber<int>(key);
    return number ? std::ranges::find(dialogs, *number, &Dialog::Key) : dialogs.end();
}

void DialogPopup::GenerateSelectors() {
    SetActive("selector", true);
    // Takes the unbroken run of choices from `current` on, so a jump into the middle of a run
    // leaves out the earlier ones.
    for (Line line = current; line != dialogs.end() && line->command == Dialog::Command::Selector; ++line) {
        SceneObject& choice = Instantiate(Object().Require("Button_template"), Object().Require("selector"));
        choice.Require<Text>("text").SetText(ValueAt(*line, 0));
        // The target key is copied into the handler and looked up on the click; one that matches
        // no line closes the popup.
        choice.Require<Button>().clicked.Add(this, [this, key = ValueAt(*line, 1)] { Play(LineWithKey(key)); });
        choice.SetActive(true);
        selectors.emplace_back(choice);
    }
}

// Also hides the container, which GenerateSelectors shows again when there are choices.
void DialogPopup::RemoveSelectors() {
    for (const Ref<SceneObject>& choice : std::exchange(selectors, {}))
        DestroyImmediate(choice);
    SetActive("selector", false);
}

}  // namespace plinth::inline ui
