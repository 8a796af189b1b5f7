#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline engine {

/// An sRGB colour with straight alpha. Channels are not limited to [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue and saturation in [0, 1]; a value above 1 gives channels above 1.
    static Color FromHsv(float hue, float saturation, float value);

    /// Hue, saturation and value.
    Vec3 Hsv() const;
    /// "#RRGGBB".
    std::string ToHex() const;
    /// The channels in linear light, for shading.
    Vec4 Linear() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Clear{0, 0, 0, 0};
}

}  // namespace plinth::inline engine
