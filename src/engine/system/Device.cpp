/*
 * Cuts a window of three characters from the description, trims it, and accepts it only if all
 * that remains is a number.
 */
#include "engine/system/Device.h"

#include <charconv>

namespace plinth::inline engine {

std::optional<int> SystemLevelOf(std::string_view operatingSystem) {
    constexpr std::size_t Width = 3;
    const std::size_t hyphen = operatingSystem.find('-');
    const std::size_t start = hyphen == std::string_view::npos ? 0 : hyphen + 1;
    if (operatingSystem.size() < start + Width)
        return std::nullopt;

    std::string_view digits = operatingSystem.substr(start, Width);
    constexpr std::string_view Blanks = " \t\r\n";
    // For a window of blanks the search gives npos, which the minimum cuts to the window's size.
    digits.remove_prefix(std::min(digits.find_first_not_of(Blanks), digits.size()));
    digits.remove_suffix(digits.size() - (digits.find_last_not_of(Blanks) + 1));
    // from_chars takes a minus sign but no plus.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);

    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // Parsing has to reach the end: "33 " gives 33 after trimming, while "3.2" stops at the dot
    // and is refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return level;
}

}  // namespace plinth::inline engine
