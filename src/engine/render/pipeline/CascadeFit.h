#pragma once

#include "engine/math/Shapes.h"

#include <optional>

namespace plinth::inline engine {

struct View;

/// The box, in the space that `toSpace` leads to, around the part of a view that lies between two depths and between
/// two heights. None when there is no such part.
std::optional<Bounds> VisibleSlab(const View& view, Vec2 depths, Vec2 heights, const Mat4& toSpace);

/// The square of light space that a shadow cascade should cover so as to hold `wanted`. It is `current` for as long as
/// that serves, so the map need not be drawn again; otherwise it has one of few sizes and lies on whole texels, so
/// shadows do not crawl.
Rect FitCascade(const Rect& current, const Rect& wanted, int resolution);

}  // namespace plinth::inline engine
