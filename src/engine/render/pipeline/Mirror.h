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

}  // namespace plinth::inline engine
