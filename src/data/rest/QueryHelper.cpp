/*
 * Appends query values to an address and judges by character classes, not by the full URL grammar,
 * whether a text looks like a web address.
 */
#include "data/rest/QueryHelper.h"

#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace plinth::inline data {
namespace {

constexpr std::string_view Reserved = R"(&;:<>=?'/\!#%+$,{}|^[]@`")";
constexpr std::string_view PathPunctuation = R"(-.?,'/\+&%=$#_)";

// The range check keeps the locale from counting bytes beyond ASCII as letters.
bool IsLetterOrDigit(unsigned char c) {
    return c < 0x80 && std::isalnum(c);
}

/// Bytes beyond ASCII count as the letters of an international host name.
bool IsHostCharacter(unsigned char c) {
    return IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c >= 0x80;
}

bool IsPathCharacter(char c) {
    return IsLetterOrDigit(c) || PathPunctuation.find(c) != std::string_view::npos;
}

// Works byte by byte and writes lower-case hex: `a b&ü` in UTF-8 becomes `a+b%26%c3%bc`.
void AppendEscaped(std::string& text, std::string_view value) {
    for (const unsigned char c : value) {
        if (c == ' ')
            text += '+';
        else if (c < ' ' || c > '~' || Reserved.find(char(c)) != std::string_view::npos)
            text += fmt::format("%{:02x}", c);
        else
            text += char(c);
    }
}

}  // namespace

// Expects an address without a query: `a`=1 and `b`=2 append `?a=1&b=2`. Keys go in unescaped, and
// no values leave the address unchanged.
std::string QueryHelper::EscapeURL(std::string url, const Query& values) {
    char separator = '?';
    for (const auto& [key, value] : values) {
        url += fmt::format("{}{}=", std::exchange(separator, '&'), key);
        AppendEscaped(url, value);
    }
    return url;
}

bool QueryHelper::IsValidUri(std::string_view uri) {
    const std::size_t scheme = uri.find("://");
    if (scheme == std::string_view::npos || !IsHttpUrl(uri))
        return false;

    const std::string_view rest = uri.substr(scheme + 3);
    if (rest.empty() || !IsLetterOrDigit(rest.front()))
        return false;

    // The host ends at its last letter or digit; dots and dashes after that count as path.
    auto next = std::ranges::find_if_not(rest, IsHostCharacter);
    // Cannot run past the start, because the first character was checked to be a letter or digit.
    while (!IsLetterOrDigit(next[-1]))
        --next;
    // Only a colon right after the host is skipped. The port's digits then pass as path
    // characters, while any later colon makes the address invalid.
    if (next != rest.end() && *next == ':')
        ++next;
    return std::all_of(next, rest.end(), IsPathCharacter);
}

}  // namespace plinth::inline data
