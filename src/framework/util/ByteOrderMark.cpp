/*
 * Recognises the encoding of a text by its byte order mark and converts it to UTF-8.
 * `DecodeByMark` picks the first matching entry of `WideEncodings`; `DecodeWide` then reads unit
 * by unit, joins surrogate pairs and replaces what is no valid code point. Text without a wide
 * mark keeps its bytes, except for a UTF-8 mark, which is removed.
 */
#include "framework/util/ByteOrderMark.h"

#include "engine/system/Utf8.h"

namespace plinth::inline framework {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr char32_t FirstHighSurrogate = 0xD800, FirstLowSurrogate = 0xDC00, SurrogatesEnd = 0xE000;
constexpr char32_t FirstSupplementary = 0x10000, LastCodePoint = 0x10FFFF, Replacement = 0xFFFD;

/// Its mark is one code unit long.
struct WideEncoding {
    std::string_view mark;
    bool bigEndian;
};

// UTF-32 comes first, since its little-endian mark begins with that of UTF-16.
constexpr WideEncoding WideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};

// Takes the most significant byte first: the little-endian bytes 41 00 give 0x0041. The cast stops
// a signed `char` from spreading its sign over the higher bits.
char32_t ReadUnit(std::string_view bytes, bool bigEndian) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        unit = unit << 8 | static_cast<unsigned char>(bytes[bigEndian ? i : bytes.size() - 1 - i]);
    return unit;
}

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
    const std::size_t width = encoding.mark.size();
    std::u32string text;
    // Starts behind the mark, and drops an incomplete unit at the end.
    for (std::size_t at = width; at + width <= bytes.size(); at += width) {
        const char32_t unit = ReadUnit(bytes.substr(at, width), encoding.bigEndian);
        const bool afterHigh = !text.empty() && text.back() >= FirstHighSurrogate && text.back() < FirstLowSurrogate;
        // 0xD83D then 0xDE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The joined value
        // lies above the surrogates, so it can't pair again.
        if (afterHigh && unit >= FirstLowSurrogate && unit < SurrogatesEnd)
            text.back() = FirstSupplementary + ((text.back() - FirstHighSurrogate) << 10) + (unit - FirstLowSurrogate);
        else
            text += unit;
    }

    // Has to wait until all units are read, since a high surrogate may still find its partner.
    // Those left over have no UTF-8 form.
    for (char32_t& point : text)
        if (point > LastCodePoint || (point >= FirstHighSurrogate && point < SurrogatesEnd))
            point = Replacement;
    return EncodeUtf8(text);
}

}  // namespace

std::string DecodeByMark(std::string bytes) {
    for (const WideEncoding& encoding : WideEncodings)
        if (bytes.starts_with(encoding.mark))
            return DecodeWide(bytes, encoding);

    if (bytes.starts_with(Utf8Mark))
        bytes.erase(0, Utf8Mark.size());
    return bytes;
}

}  // namespace plinth::inline framework
