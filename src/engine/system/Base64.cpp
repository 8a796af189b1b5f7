/*
 * Converts between bytes and Base64 text by gathering 24 bits at a time, as three bytes or four
 * digits. Decoding looks each character up in a table that inverts the alphabet at compile time.
 */
#include "engine/system/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace plinth::inline engine {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Markers above 63, the highest value of a digit, so none can be taken for one.
constexpr std::uint8_t Invalid = 255, Blank = 254, Padding = 253;

constexpr auto Values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(Invalid);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        values[Alphabet[i]] = i;
    values[' '] = values['\t'] = values['\r'] = values['\n'] = Blank;
    values['='] = Padding;
    return values;
}();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes take 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i)
            group |= std::uint32_t(std::uint8_t(bytes[at + i])) << (16 - 8 * i);
        // A group of n bytes fills n + 1 digits, and "=" the rest: the single byte "M" becomes
        // "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? Alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Large enough for any input, as blanks only make the estimate too high.
    std::string bytes(text.size() / 4 * 3, '\0');
    std::size_t written = 0, digits = 0, padding = 0;
    std::uint32_t group = 0;
    for (const unsigned char c : text) {
        const std::uint8_t value = Values[c];
        if (value == Blank)
            continue;
        // Once padding has begun, a further digit is refused, so "=" can only stand at the end.
        if (value == Padding)
            ++padding;
        else if (value == Invalid || padding > 0)
            return std::nullopt;

        // Padding adds zero bits to complete the group. Older bits need no clearing, as the casts
        // to char keep the low 8.
        group = group << 6 | (value == Padding ? 0 : value);
        if (++digits % 4 == 0)
            for (const int shift : {16, 8, 0})
                bytes[written++] = char(group >> shift);
    }
    if (digits % 4 != 0 || padding > 2)
        return std::nullopt;

    // Drops the zero bytes that padding produced: "TQ==" writes 3 and keeps 1. With padding at
    // most 2, this cannot fall below zero.
    bytes.resize(written - padding);
    return bytes;
}

}  // namespace plinth::inline engine
