#pragma once

#include "engine/math/Shapes.h"

#include <optional>

namespace plinth::danji {

/// The orthographic size at which a camera that looks down just holds `bounds`; none when they cover no ground.
std::optional<float> CameraProjectionSize(const Bounds& bounds, float aspect);

/// How far to turn a mark that points down so that it shows `direction` on a plan, whose top is north.
/// In degrees, counter-clockwise.
float HeadingOnPlan(Vec3 direction);

/// How many pixels to move something sideways that crosses an edge of the screen, so that it lies a little inside.
float ShiftOntoScreen(const Rect& rect, float screenWidth);

}  // namespace plinth::danji
