#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::inline framework {

/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Without leading and trailing white space.
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// A line ends at a line feed, a carriage return or both; a break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The number of characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(std::string_view text);

/// None unless the whole text, blanks around it aside, is a number that `T` can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace plinth::inline framework
