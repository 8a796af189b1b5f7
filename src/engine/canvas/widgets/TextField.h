#pragma once

#include "engine/canvas/widgets/LineEditor.h"
#include "engine/canvas/widgets/Selectable.h"

namespace plinth::inline engine {

class Text;

/// A line of text that the user edits. Include "widgets/TextField.json" for its parts.
class TextField : public Selectable {
public:
    /// Without a syllable that is still being composed.
    std::string GetText() const;
    /// Keeps the characters that the filter accepts. Raises `valueChanged` if this changes the text.
    void SetText(std::string_view text);
    /// A test that each character must pass, besides the template's filter.
    void SetCharacterTest(std::function<bool(char32_t)> accepts) { editor.accepts = std::move(accepts); }

    bool IsFocused() const { return focused; }
    /// Takes the keyboard from any other field.
    void Focus();
    /// Ends the editing, as Return, Escape and a touch elsewhere do.
    void Unfocus();
    void SetCaretPosition(std::size_t index);
    void MoveCaretToEnd() { SetCaretPosition(editor.Characters().size()); }

    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    /// Of the text when the field gains the focus and when it loses it.
    Event<std::string> editingStarted, editingEnded;
    Event<std::string> valueChanged;

    /// How far the on-screen keyboard reaches up a canvas of this scale, in the canvas's units; 0 while there is none.
    static float KeyboardHeight(float canvasScale);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Edit(const std::function<void()>& change);
    void TakeKeystrokes();
    void Show();
    void PlaceCaret();

    LineEditor editor;
    /// `label` and `caret` share a masked parent.
    Ref<Text> label;
    Ref<Graphic> placeholder, caret;

    bool focused = false;
    std::uint64_t focusFrame = 0;
    std::string composition;
    double blinkStart = 0;
};

}  // namespace plinth::inline engine
