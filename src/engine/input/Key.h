#pragma once

#include <optional>
#include <string_view>

namespace plinth::inline engine {

/// The keys that do more than type text. Escape is also a phone's back button.
enum class Key {
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    LeftShift,
    LeftControl,
    Equals,
    Minus,
    BackQuote,
};

constexpr int KeyCount = static_cast<int>(Key::BackQuote) + 1;

/// The key with that member name, without regard to case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace plinth::inline engine
