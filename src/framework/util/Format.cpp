/*
 * Formats numbers by a style and fills run-time patterns with them. `FormatText` passes each place
 * to `FillPlace`, which calls `FormatNumber` when a numeric argument has a style. `FormatNumber`
 * has `ParseStyle` read the style, rounds in decimal text through `RoundedDigits`, then pads,
 * groups and trims the digits and adds the sign.
 */
#include "framework/util/Format.h"

#include "framework/util/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plinth::inline framework {

namespace {

// `minDecimals` are written even when zero; those beyond, up to `maxDecimals`, only if they aren't
// trailing zeros.
struct NumberStyle {
    std::size_t minWhole = 1, minDecimals = 0, maxDecimals = 0;
    bool grouped = false;
};

// "N0" gives no decimals and grouping, and a bare "F" two decimals. The picture "#,##0.0#" gives
// one whole digit, one to two decimals and grouping.
NumberStyle ParseStyle(std::string_view style) {
    const std::string letter = ToLower(style.substr(0, 1));
    if (letter == "n" || letter == "f") {
        const std::size_t decimals = ParseNumber<unsigned char>(style.substr(1)).value_or(2);
        return {1, decimals, decimals, letter == "n"};
    }

    const std::string_view whole = style.substr(0, style.find('.'));
    // Without a point, `whole` is the entire style, and `min` keeps the start of `substr` within
    // it.
    const std::string_view decimals = style.substr(std::min(style.size(), whole.size() + 1));
    const auto zeros = [](std::string_view part) { return std::size_t(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(decimals), decimals.size(), whole.find(',') != whole.npos};
}

// Carries from the right: "199" becomes "200", and "99" grows to "100".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9')
            return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// The digits of `magnitude` times 10^decimals. Rounds the decimal text, because 2.675 is a little less in binary.
std::string RoundedDigits(double magnitude, std::size_t decimals) {
    // Fixed notation needs up to 309 digits before the point, or over 320 characters for the
    // tiniest values.
    std::array<char, 400> buffer;
    const auto end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed).ptr;
    std::string digits(buffer.begin(), end);
    const std::size_t point = std::min(digits.find('.'), digits.size());

    digits.erase(point, 1);
    // Keeps one digit more than wanted to decide the rounding. For 2.675 with two decimals, "2675"
    // ends in 5, so "267" becomes "268".
    digits.resize(point + decimals + 1, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp)
        Increment(digits);
    return digits;
}

// Returns nothing for a place without a valid index, which tells `FormatText` to leave it alone. A
// style on a text argument is ignored.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = place.find(':');
    const auto index = ParseNumber<std::size_t>(place.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;

    const FormatArgument& argument = arguments.begin()[*index];
    const auto number = argument.isNumber && colon != place.npos ? ParseNumber<double>(argument.text) : std::nullopt;
    return number ? FormatNumber(*number, place.substr(colon + 1)) : argument.text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view style) {
    if (style.empty() || !std::isfinite(value))
        return fmt::format("{}", value);

    const NumberStyle form = ParseStyle(style);
    const std::string digits = RoundedDigits(std::abs(value), form.maxDecimals);
    std::string whole = digits.substr(0, digits.size() - form.maxDecimals);
    std::string decimals = digits.substr(whole.size());

    if (whole.size() < form.minWhole)
        whole.insert(0, form.minWhole - whole.size(), '0');
    // Goes from right to left, so that an inserted comma doesn't shift the places still to come:
    // "1234567", "1234,567", "1,234,567".
    for (std::size_t at = whole.size(); form.grouped && at > 3; at -= 3)
        whole.insert(at - 3, ",");
    while (decimals.size() > form.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    // Judged by the rounded digits, so -0.001 in "F2" is "0.00" without a sign.
    const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string FormatNumber(float value, std::string_view style) {
    // Widened directly, 84.95f would be about 84.949997 and give "84.9" in "F1"; by way of its
    // text it gives "85.0".
    return FormatNumber(ParseNumber<double>(fmt::format("{}", value)).value_or(value), style);
}

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        const auto filled = close == pattern.npos ? std::nullopt : FillPlace(pattern.substr(1, close - 1), arguments);
        text += filled ? *filled : pattern.substr(0, 1);
        // Where nothing was filled, only one character is copied, so a place after a stray brace
        // is still found: "{{0}" keeps its first brace and fills the rest.
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return text;
}

}  // namespace plinth::inline framework
