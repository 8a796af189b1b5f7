#pragma once

#include <concepts>
#include <fmt/format.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace plinth::inline framework {

/// Writes a number in a style: "N0" (thousands separated, with that many decimals), "F2" (fixed decimals), or a
/// picture such as "0", "00" and "0.#", in which 0 is a digit that is always written and # one that is written unless
/// it is a trailing zero. Halves round away from zero. No style gives the shortest text that reads back the same.
std::string FormatNumber(double value, std::string_view style);
/// Goes by the float's shortest text, so 84.95f rounds as 84.95 does.
std::string FormatNumber(float value, std::string_view style);
template <std::integral T>
std::string FormatNumber(T value, std::string_view style) {
    return style.empty() ? std::to_string(value) : FormatNumber(double(value), style);
}

/// A text or a number for `FormatText`.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& value) : text(fmt::format("{}", value)), isNumber(std::is_arithmetic_v<T>) {}

    std::string text;
    bool isNumber;
};

/// Fills a pattern that is only known at run time, such as a text of the string table: "{0}" is the first argument,
/// "{1:N0}" the second in a style of `FormatNumber`. Anything else, a place without argument too, stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace plinth::inline framework
