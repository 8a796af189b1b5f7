/*
 * Converts between UTF-8 and code points without ever failing: each malformed sequence or invalid
 * code becomes the replacement character. Both directions share the table of smallest code points,
 * to reject overlong forms when decoding and to choose the length when encoding.
 */
#include "engine/system/Utf8.h"

#include <bit>

namespace plinth::inline engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
/// By the number of continuation bytes: the smallest code point that needs them, and the marks of the first byte.
constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};

bool IsScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits count the whole sequence: 0xE2 has three, so two bytes follow. A stray
    // continuation byte gives 0 and is rejected.
    const int following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3)
        return Replacement;

    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, text.remove_prefix(1)) {
        // The offending byte is not consumed, so C3 41 decodes to U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    // Rejects overlong forms: C0 80 yields 0, below the 0x80 that two bytes require.
    return code >= Smallest[following] && IsScalar(code) ? code : Replacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    while (!text.empty())
        codes += TakeCodePoint(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        if (!IsScalar(code))
            code = Replacement;
        // U+20AC reaches the first two limits, so two bytes follow: E2 82 AC.
        int following = (code >= Smallest[1]) + (code >= Smallest[2]) + (code >= Smallest[3]);
        bytes += char(LeadMarks[following] | code >> 6 * following);
        while (following-- > 0)
            bytes += char(0x80 | (code >> 6 * following & 0x3F));
    }
    return bytes;
}

}  // namespace plinth::inline engine
