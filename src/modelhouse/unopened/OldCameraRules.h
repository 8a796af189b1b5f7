#pragma once

#include "engine/math/Vector.h"

namespace plinth::modelhouse {

/// The Catmull-Rom cubic through b and c, with a and d as the points beyond them. With a = b and c = d it eases from b
/// to c as x runs from 0 to 1.
float CubicInterpolation(float a, float b, float c, float d, float x);

/// Whether an orbit angle, in radians, lies within half of `rangeDegrees` either side of 0.
bool IsInHorizontalRange(float angle, float rangeDegrees);
/// Whether an orbit angle, in radians, lies no more than `upDegrees` above 0 or `downDegrees` below it.
bool IsInVerticalRange(float angle, float downDegrees, float upDegrees);

/// How long, in the units of the turn's own clock, a turn from `start` to `target` takes: a second, or a second for
/// each full circle of a longer one.
float AdjustAngleTime(float start, float target);

/// The polar angle, in radians, at which an orbit behind something facing `forward` (seen from above) would stand,
/// from the orbit's present angle and its offset from the pivot: the signed angle from the back to the offset is
/// added, as the older camera did, whatever the sense of its polar angle.
float PolarBehind(float polar, Vec2 offset, Vec2 forward);

/// The share of the sight that a camera of this vertical field of view, in degrees, and aspect sees around it, as an
/// angle in degrees. The tangent is taken of the whole field, not of its half.
float SightAngle(float verticalFov, float aspect);

}  // namespace plinth::modelhouse
