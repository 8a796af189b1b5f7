#pragma once

#include "engine/input/Key.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace plinth::inline engine {

/// The characters that a text field accepts.
enum class CharacterFilter { Any, Digits, Integer, Decimal, Alphanumeric };
constexpr auto EnumNames(CharacterFilter) {
    return std::array{"any", "digits", "integer", "decimal", "alphanumeric"};
}

/// One line of text with a caret, and the rules for changing it.
class LineEditor {
public:
    const std::u32string& Characters() const { return characters; }
    std::size_t Caret() const { return caret; }
    void SetCaret(std::size_t index) { caret = std::min(index, characters.size()); }

    /// Replaces everything, as though it had been typed into an empty line.
    void Assign(std::string_view text);
    /// Adds at the caret those characters of `text` that are accepted.
    void Type(std::string_view text);
    /// Deletes or moves the caret; other keys do nothing.
    void Press(Key key);

    CharacterFilter filter = CharacterFilter::Any;
    /// The most characters it holds; 0 for any number.
    int limit = 0;
    /// A further test that each character must pass.
    std::function<bool(char32_t)> accepts;

private:
    bool Accepts(char32_t character) const;

    std::u32string characters;
    std::size_t caret = 0;
};

}  // namespace plinth::inline engine
