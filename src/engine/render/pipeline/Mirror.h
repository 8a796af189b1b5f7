#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/View.h"

namespace plinth::inline engine {

/// The view of a camera's mirror image behind `plane`. A true mirror image turns left into right, which no rotation
/// does, so this view sees it flipped from side to side: read its picture at x = 1 - x.
View MirroredView(const View& view, const Plane& plane);

/// `view`'s projection with its near plane replaced by `clip`, so that only what lies on the side that the normal
/// points to is drawn; the frustum's other sides stay. The eye must lie on the other side, and the plane must cross the
/// frustum; otherwise there is nothing to draw, and the result is null.
std::optional<Mat4> ObliqueViewProjection(const View& view, const Plane& clip);

/// The rectangle round the part of `bounds` in front of the eye, on the screen from -1 to 1 and cut to it; null where
/// none of it shows.
std::optional<Rect> ScreenRectOf(const Mat4& viewProjection, const Bounds& bounds);

/// The frustum of `viewProjection` narrowed to `part` of the screen, from -1 to 1: its sides pass through the part's
/// edges.
Frustum FrustumThrough(const Mat4& viewProjection, const Rect& part);

}  // namespace plinth::inline engine
