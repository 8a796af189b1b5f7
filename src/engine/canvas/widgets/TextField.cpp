/*
 * Joins a `LineEditor`, which holds the text and caret, to the keyboard and to the graphics that
 * show them. While focused, `Update` feeds it the frame's keystrokes; changes go through `Edit`,
 * which redraws before it raises `valueChanged`, so handlers find the label up to date. A syllable
 * still being composed is kept apart in `composition` and only drawn at the caret until it is
 * typed or the focus goes.
 */
#include "engine/canvas/widgets/TextField.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/system/Utf8.h"

namespace plinth::inline engine {
namespace {

constexpr double BlinkSeconds = 1.1;

struct KeyboardFocus {
    Ref<TextField> field;
};

}  // namespace

std::string TextField::GetText() const {
    return EncodeUtf8(editor.Characters());
}

void TextField::SetText(std::string_view text) {
    Edit([&] { editor.Assign(text); });
}

void TextField::SetCaretPosition(std::size_t index) {
    editor.SetCaret(index);
    Show();
}

void TextField::Edit(const std::function<void()>& change) {
    const std::u32string before = editor.Characters();
    change();
    Show();
    if (editor.Characters() != before)
        valueChanged.Raise(GetText());
}

void TextField::Focus() {
    if (!Responds())
        return;
    const bool gained = !focused;

    // The other field must let go first, since its `Unfocus` clears `keyboardWanted`. The service
    // may still name a field that has already lost the focus, for which `Unfocus` does nothing.
    if (const Ref<TextField> other = Service<KeyboardFocus>().field; other && other.Get() != this)
        other->Unfocus();
    Service<KeyboardFocus>().field = this;
    Service<Input>().keyboardWanted = focused = true;
    focusFrame = Time::Frame();
    Show();
    if (gained)
        editingStarted.Raise(GetText());
}

void TextField::Unfocus() {
    // Clearing the flag first also makes a second call from a handler of the events below return
    // at once.
    if (!std::exchange(focused, false))
        return;

    Service<Input>().keyboardWanted = false;
    // An unfinished syllable is kept as typed text. It is emptied as it is handed over, or `Show`
    // would draw it twice.
    Edit([&] { editor.Type(std::exchange(composition, {})); });
    editingEnded.Raise(GetText());
}

float TextField::KeyboardHeight(float canvasScale) {
    const int keyboard = Screen::Metrics().keyboardHeight;
    return keyboard > 0 && canvasScale > 0 ? float(keyboard) / canvasScale : 0;
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Focus();
    if (const std::optional<Vec2> point = ScreenToLocal(event.position, label->Transform()); point && focused)
        SetCaretPosition(label->CharacterAt(point->x));
}

// What was pressed in the frame that gave it the focus was meant for whoever gave it.
void TextField::Update() {
    if (!focused || focusFrame == Time::Frame())
        return;

    const auto touches = Service<Input>().Touches();
    // A touch on this field calls `Focus` again, which renews `focusFrame`; if that comes before
    // this update, the check above returns and the field stays focused.
    if (std::ranges::find(touches, TouchPhase::Began, &Touch::phase) != touches.end() || !Responds())
        return Unfocus();

    TakeKeystrokes();
    if (focused && composition != Service<Input>().Composition()) {
        composition = Service<Input>().Composition();
        Show();
    }
    if (caret)
        caret->SetEnabled(focused && std::fmod(Time::Unscaled() - blinkStart, BlinkSeconds) < BlinkSeconds / 2);
}

void TextField::TakeKeystrokes() {
    for (const Keystroke& keystroke : Service<Input>().Keystrokes()) {
        // Return, Escape or a handler may end the editing halfway, and the remaining keystrokes
        // are then left alone.
        if (!focused)
            return;

        const Key* key = std::get_if<Key>(&keystroke);
        if (!key) {
            composition.clear();
            Edit([&] { editor.Type(std::get<std::string>(keystroke)); });
        } else if (*key == Key::Return || *key == Key::Escape) {
            Unfocus();
        } else if (composition.empty()) {
            // While a syllable is being composed, other keys don't reach the editor.
            Edit([&] { editor.Press(*key); });
        }
    }
}

void TextField::Show() {
    if (!label)
        return;

    const std::u32string shown = std::u32string(editor.Characters()).insert(editor.Caret(), DecodeUtf8(composition));
    label->SetLiteral(EncodeUtf8(shown));
    if (placeholder)
        placeholder->SetEnabled(shown.empty());
    if (caret)
        PlaceCaret();
}

void TextField::PlaceCaret() {
    RectTransform &line = label->Transform(), &mark = caret->Transform();
    const float x = label->CaretX(editor.Caret() + DecodeUtf8(composition).size()) - line.LocalRect().min.x;

    // The line slides just far enough to keep the caret in view, and back when there is room again.
    const float room = line.Width() - mark.Width();
    const float overhang = std::max(0.f, label->ShownRect().Width() - room);
    // The caret is in view while the slide lies in [-x, room - x], and the outer limit stops the
    // text's end from leaving a gap. With room 198 and text 300 wide, a caret at 300 slides the
    // line to -102; moved to 50, it brings it back to -50. Without focus the start is shown.
    const float slide = focused ? Clamp(Clamp(line.AnchoredPosition().x, -x, room - x), -overhang, 0) : 0;
    line.SetAnchoredX(slide);
    mark.SetAnchoredX(x + slide);
    caret->SetEnabled(focused);
    blinkStart = Time::Unscaled();
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("filter", editor.filter);
    fields("limit", editor.limit);
    // This assigns to the editor directly, so it raises no `valueChanged`; `OnEnable` draws the
    // result.
    fields.ReadOnly("text", [this](const FieldValue& value) { editor.Assign(value.Text()); });
    fields.CopyOnly(editor);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("caret", caret);
}

}  // namespace plinth::inline engine
