/*
 * Works out, without any state, how large a view from above must be, how far a mark turns and how
 * far a box shifts.
 */
#include "danji/screens/plan/PlanGeometry.h"

#include <algorithm>

namespace plinth::danji {

namespace {

constexpr float EdgeMarginPixels = 10;

}  // namespace

std::optional<float> CameraProjectionSize(const Bounds& bounds, float aspect) {
    const Vec3 extents = bounds.Extents();
    if (extents.x <= 0 || extents.z <= 0)
        return {};
    // The size is half the view's height: extents of 6 by 2 at an aspect of 2 need max(2, 3) = 3.
    return std::max(extents.z, extents.x / aspect);
}

float HeadingOnPlan(Vec3 direction) {
    return SignedAngle(WithY(direction, 0), -axis::Forward, axis::Up);
}

float ShiftOntoScreen(const Rect& rect, float screenWidth) {
    // The left edge goes first if both are crossed. A left side at -20 gives 30 and ends at 10.
    if (rect.min.x < 0)
        return EdgeMarginPixels - rect.min.x;
    return rect.max.x > screenWidth ? screenWidth - EdgeMarginPixels - rect.max.x : 0;
}

}  // namespace plinth::danji
