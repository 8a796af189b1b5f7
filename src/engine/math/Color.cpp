/*
 * Converts colours to and from text, hue-saturation-value form and linear light. Parsing reduces
 * each hexadecimal form to eight digits before reading it, and the two hue conversions share a
 * circle of six sectors.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace plinth::inline engine {

namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000}, {"white", 0xffffff}, {"grey", 0x808080},   {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},  {"cyan", 0x00ffff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"magenta", 0xff00ff},
};

// The sRGB decoding curve: a straight piece near black, a power above it.
float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (auto [name, rgb] : NamedColors)
        if (text == name)
            return Hex(rgb);
    if (!text.starts_with('#'))
        return {};

    std::string digits;
    for (char digit : text.substr(1))
        digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Stopping before the end means that a character was no hexadecimal digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return {};
    return Hex(rgba >> 8, float(rgba & 255) / 255);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    // The offsets shift one trapezoid wave for each channel. At hue 0 the sectors are 5, 3 and 1,
    // so red keeps the full value while green and blue lose value * saturation.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::Hsv() const {
    const float value = std::max({r, g, b}), range = value - std::min({r, g, b});
    // Greys have no hue, and black would divide by zero below.
    if (range == 0 || value == 0)
        return {0, 0, value};
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    // The sector is negative for reds that lean to blue: (1, 0, 0.5) gives -0.5, which wraps to a
    // hue of about 0.917.
    return {Repeat(sector / 6, 1), range / value, value};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Vec4 Color::Linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

}  // namespace plinth::inline engine
