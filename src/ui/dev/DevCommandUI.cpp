/*
 * Runs the console's two panels: one with suggestions, opened by a key, and a plain one, opened by
 * a gesture. Each change of the suggestion field rebuilds the buttons and the help line through
 * `Suggest`, and the end of an edit either completes the name or runs the line. Both panels end in
 * `ExcuteCommand`, which hands the words to the commands of the `DevManager`. `Construct` has to
 * come before `Initialize`, which already reads those commands.
 */
#include "ui/dev/DevCommandUI.h"

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/TextField.h"
#include "engine/input/Input.h"
#include "engine/system/Time.h"
#include "ui/dev/CommandLine.h"
#include "ui/dev/DevManager.h"

namespace plinth::inline ui {
namespace {

constexpr std::size_t GestureFingers = 4;
constexpr double LongGestureSeconds = 2;

}  // namespace

void DevCommandUI::Initialize() {
    ScreenUI::Initialize();
    field = Object().Require<TextField>("InputField");
    mobileField = Object().Require<TextField>("MobileInputField");
    // The backquote key toggles the panel, so its character is kept out of both fields.
    for (const Ref<TextField>& each : {field, mobileField})
        each->SetCharacterTest([](char32_t character) { return character != U'`'; });

    field->valueChanged.Add(this, &DevCommandUI::Suggest);
    field->editingEnded.Add(this, &DevCommandUI::OnEndEdit);
    AddButtonClickEvent("EnterButton", [this] { ExcuteCommand(mobileField->GetText()); });
    AddButtonClickEvent("CloseButton", [this] { SetActive("MobilePanel", false); });
    // Starts with the help line and the suggestion list hidden, as an empty line has no
    // candidates.
    Suggest("");
}

void DevCommandUI::Do() {
    WatchGesture();
    if (Service<Input>().GetKeyDown(Key::BackQuote)) {
        field->SetText("");
        TogglePanel("Panel", *field);
    }
}

// Acts on release, not when the two seconds are up: a hold of 0.3 seconds toggles the plain panel,
// one of 2.5 seconds the debug mode. The count must be exactly four, so a fifth finger ends the
// gesture like a lifted one, unless Tab is down.
void DevCommandUI::WatchGesture() {
    const Input& input = Service<Input>();
    if (input.Touches().size() == GestureFingers || input.GetKey(Key::Tab)) {
        // Keeps the time of the first frame while the gesture lasts.
        gestureStart = gestureStart.value_or(Time::Real());
    } else if (const auto start = std::exchange(gestureStart, {})) {
        if (Time::Real() > *start + LongGestureSeconds)
            devManager->SetDebugMode(!devManager->DebugMode());
        else
            TogglePanel("MobilePanel", *mobileField);
    }
}

void DevCommandUI::TogglePanel(std::string_view name, TextField& itsField) {
    // Read before both panels are hidden; afterwards it would be true each time and the panel
    // could never be toggled off.
    const bool show = !IsActive(name);
    SetActive("Panel", false);
    SetActive("MobilePanel", false);
    SetActive(name, show);
    if (show)
        itsField.Focus();
}

void DevCommandUI::Suggest(const std::string& line) {
    // The old names tell how many buttons are in use, so the buttons are hidden before the list is
    // cleared.
    for (std::size_t i = 0; i < suggested.size(); ++i)
        SuggestionButton(i).SetActive(false);
    suggested.clear();

    const auto candidates = SuggestCommands(devManager->Commands(), line);
    for (const DevCommands::CommandInfo* command : candidates) {
        // The size before the name is added is the next free index, which keeps button and name at
        // the same place.
        SceneObject& button = SuggestionButton(suggested.size());
        button.Require<Text>("Text").SetText(SuggestionLabel(*command));
        button.SetActive(true);
        suggested.push_back(command->Name);
    }
    SetText("HelpText", candidates.empty() ? "" : HelpLine(*candidates.front(), line));
    SetActive("HelpText", !candidates.empty());
    SetActive("Scroll View", !candidates.empty());
}

// Returns the button at `index`, creating it when the index is one past the last child. Callers
// must therefore go up one at a time. Buttons are hidden and reused, not destroyed.
SceneObject& DevCommandUI::SuggestionButton(std::size_t index) {
    SceneObject& list = Object().Require("Content");
    if (int(index) == list.ChildCount()) {
        SceneObject& button = Instantiate(BuiltInAssets().Template("ui/dev/DevCommandButton.json"), list);
        // The handler holds the index and not the name, so a reused button completes to whatever
        // it shows at the time of the click.
        button.Require<Button>().clicked.Add(this, [this, index] { Complete(std::string(suggested.at(index))); });
    }
    return list.Child(int(index));
}

void DevCommandUI::Complete(const std::string& line) {
    field->SetText(line);
    field->Focus();
    field->MoveCaretToEnd();
}

void DevCommandUI::OnEndEdit(const std::string& line) {
    // An edit can also end without Return, for example by a loss of focus; that must not run
    // anything.
    if (!Service<Input>().GetKeyDown(Key::Return))
        return;

    const std::string name = suggested.empty() ? "" : suggested.front();
    // With "fps" as the first suggestion, Return on "fp" completes the name and a second Return
    // runs it. "fps 1" runs at once, since its first word is the whole name. An empty line also
    // goes to `ExcuteCommand`, which then just hides the panels.
    if (name == ParseCommandName(line) || !name.starts_with(ToLower(line)))
        ExcuteCommand(line);
    else
        Complete(name);
}

void DevCommandUI::ExcuteCommand(const std::string& line) {
    const std::vector<std::string> words = ParseCommand(line);
    SetActive("Panel", false);
    SetActive("MobilePanel", false);
    if (!words.empty())
        devManager->Commands().Run(words.front(), {words.begin() + 1, words.end()});
}

}  // namespace plinth::inline ui
