#pragma once

#include "engine/math/Color.h"

namespace plinth::inline engine {
class Graphic;
class Selectable;
}  // namespace plinth::inline engine

namespace plinth::inline framework {

/// The brand colours of the two services.
namespace ColorHelper {

constexpr Color HestaraNormalButtonColor = Color::Hex(0xFA950B);
constexpr Color HestaraPressedButtonColor = Color::Hex(0xE08509);
constexpr Color HestaraTextColor = Color::Hex(0xFFD60A);
constexpr Color NorvaleNormalButtonColor = Color::Hex(0x3A98FC);
constexpr Color NorvalePressedButtonColor = Color::Hex(0x3488E2);
constexpr Color NorvaleTextColor = Color::Hex(0x94CBFF);
constexpr Color DisableButtonColor = Color::Hex(0xCCCCCC);

/// Transparent black for a text that is no colour.
inline Color HexToColor(std::string_view hexCode) {
    return Color::Parse(hexCode).value_or(colors::Clear);
}

/// The colours tint the button's graphic, which should therefore be white.
void SetButtonColorSet(Selectable& button, bool hestara);
void SetTextColor(Graphic& text, bool hestara);

}  // namespace ColorHelper

}  // namespace plinth::inline framework
