/*
 * Holds the camera's angle arithmetic as functions without state, so each result depends on its
 * arguments alone.
 */
#include "modelhouse/unopened/OldCameraRules.h"

#include "engine/math/Scalar.h"

namespace plinth::modelhouse {

namespace {

float Radians(float degrees) {
    return degrees * Deg2Rad;
}

}  // namespace

float CubicInterpolation(float a, float b, float c, float d, float x) {
    return b + x / 2 * (c - a + x * (2 * a - 5 * b + 4 * c - d + x * (3 * (b - c) + d - a)));
}

bool IsInHorizontalRange(float angle, float rangeDegrees) {
    // A range of 90 accepts up to 45 degrees and from 315; a range of 360 accepts every angle.
    return angle >= Radians(360 - rangeDegrees / 2) || angle <= Radians(rangeDegrees / 2);
}

bool IsInVerticalRange(float angle, float downDegrees, float upDegrees) {
    return angle >= Radians(360 - downDegrees) || angle <= Radians(upDegrees);
}

float AdjustAngleTime(float start, float target) {
    // A turn of 3 Pi takes 1.5, while half a circle still takes 1.
    return std::max(1.f, std::abs(target - start) / (2 * Pi));
}

float PolarBehind(float polar, Vec2 offset, Vec2 forward) {
    return polar + Radians(SignedAngle(-forward, offset));
}

float SightAngle(float verticalFov, float aspect) {
    // At 45 degrees and aspect 1 the result is 90.
    return 2 * std::atan(std::tan(Radians(verticalFov)) * aspect) * Rad2Deg;
}

}  // namespace plinth::modelhouse
