/*
 * Relates the current screen to the authored size and derives from it the area where listing tags
 * may stand. Each function reads the screen anew, so results follow a change of resolution.
 */
#include "ui/helpers/UiHelper.h"

#include "engine/system/Screen.h"

namespace plinth::inline ui::UiHelper {
namespace {

constexpr float ReferenceDpi = 320;
// The header's share of the screen, in reference pixels.
constexpr float TagFreeBand = 750;

}  // namespace

float WidthAspectRatio() {
    return Screen::Size().x / ReferenceWidth;
}

float HeightAspectRatio() {
    return Screen::Size().y / ReferenceHeight;
}

Vec3 AdjustScaleFormWidth() {
    return {Vec2(WidthAspectRatio()), 0};
}

Vec3 AdjustScaleFormHeight() {
    return {Vec2(HeightAspectRatio()), 0};
}

// A dpi of 0 or less counts as unknown and leaves sizes unscaled; 480 gives 1.5.
float ScreenDpiRatio() {
    const float dpi = Screen::Metrics().dpi;
    return dpi > 0 ? dpi / ReferenceDpi : 1;
}

float ItemTag::VisibleRectLeft() {
    return Screen::Size().x / 4 * WidthAspectRatio();
}

float ItemTag::VisibleRectRight() {
    return Screen::Size().x - VisibleRectLeft();
}

// The header band scales with the width, not the height. On a 1080 by 1920 screen the area ends at
// 1920 - 750 = 1170.
float ItemTag::VisibleRectTop() {
    return Screen::Size().y - TagFreeBand * WidthAspectRatio();
}

// Halving is enough because the left and right margins are equal and the bottom is 0; another
// bottom would have to enter here.
Vec2 ItemTag::VisibleCenter() {
    return Vec2(Screen::Size().x, VisibleRectTop()) / 2.f;
}

bool ItemTag::InRect(Vec2 position) {
    return VisibleRectLeft() < position.x && position.x < VisibleRectRight() && VisibleRectBottom() < position.y &&
           position.y < VisibleRectTop();
}

}  // namespace plinth::inline ui::UiHelper
