/*
 * Scalar helpers for easing, wrapping, angles and rounding. The angle functions build on
 * WrapDegrees and that on Repeat, while the conversions to int all pass through Saturate.
 */
#include "engine/math/Scalar.h"

#include "engine/math/Vector.h"

#include <algorithm>

namespace plinth::inline engine {

namespace {

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both limits exactly, because converting a value outside the
    // range of int is undefined. Clamping would let NaN through.
    return std::isnan(whole) ? 0 : int(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return to * t + from * (1 - t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target < current ? -maxStep : maxStep);
}

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upwards: -30 with length 360 gives 330. The clamp
    // catches rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float WrapDegrees(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    // A tiny negative angle such as -1e-6 rounds to 360 itself.
    return wrapped == 360 ? 0 : wrapped;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 is 1 past the peak and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way, 340 becomes -20.
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float AdjustAngle(float pre, float turn, float min, float max) {
    const float next = WrapDegrees(pre + turn);
    const bool inside = min <= max ? next >= min && next <= max : next >= min || next <= max;
    // Without a turn the angle is kept even outside the range.
    if (turn == 0 || inside)
        return next;
    // From 10 by -30 within [0, 90], next is 340; the sign of the turn, not the nearer limit,
    // selects 0.
    return turn < 0 ? min : max;
}

bool Approximately(float a, float b) {
    // The exact test is needed for two zeros and for equal infinities, which the relative test
    // rejects.
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Runs the plane version along x. The caller keeps velocity between steps, as each one
    // continues from it.
    Vec2 planeVelocity{velocity, 0};
    const Vec2 next = SmoothDamp(Vec2{current, 0}, Vec2{target, 0}, planeVelocity, smoothTime, deltaTime);
    velocity = planeVelocity.x;
    return next.x;
}

}  // namespace plinth::inline engine
