/*
 * Edits a line of code points around a caret that stays between 0 and the line's length. Typed and
 * assigned text is tested character by character against the line as it stands at that moment, and
 * refused characters are skipped. Deletions are not tested.
 */
#include "engine/canvas/widgets/LineEditor.h"

#include "engine/system/Utf8.h"

namespace plinth::inline engine {

void LineEditor::Assign(std::string_view text) {
    characters.clear();
    caret = 0;
    Type(text);
}

void LineEditor::Type(std::string_view text) {
    for (char32_t character : DecodeUtf8(text))
        if (Accepts(character))
            characters.insert(caret++, 1, character);
}

void LineEditor::Press(Key key) {
    switch (key) {
    case Key::Backspace:
        if (caret > 0)
            characters.erase(--caret, 1);
        break;
    // At the end of the line this erases nothing; only a position beyond the end would throw.
    case Key::Delete: characters.erase(caret, 1); break;
    case Key::LeftArrow: caret -= caret > 0; break;
    case Key::RightArrow: SetCaret(caret + 1); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = characters.size(); break;
    default: break;
    }
}

bool LineEditor::Accepts(char32_t character) const {
    const bool full = limit > 0 && std::ssize(characters) >= limit;
    if (full || character < ' ' || (accepts && !accepts(character)))
        return false;

    const bool digit = character >= '0' && character <= '9';
    // Nothing may go in front of an existing minus, or "-3" could become "5-3".
    const bool beforeSign = caret == 0 && characters.starts_with('-');
    const bool partOfInteger = digit || (character == '-' && caret == 0);
    switch (filter) {
    case CharacterFilter::Any: break;
    case CharacterFilter::Digits: return digit;
    case CharacterFilter::Integer: return !beforeSign && partOfInteger;
    case CharacterFilter::Decimal:
        return !beforeSign && (partOfInteger || (character == '.' && characters.find('.') == characters.npos));
    // The range test comes first because std::isalnum is undefined for values beyond unsigned
    // char.
    case CharacterFilter::Alphanumeric: return character < 0x80 && std::isalnum(int(character));
    }
    return true;
}

}  // namespace plinth::inline engine
