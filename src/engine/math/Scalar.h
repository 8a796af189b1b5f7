#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace plinth::inline engine {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Deg2Rad = Pi / 180;
constexpr float Rad2Deg = 180 / Pi;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, accepts `min > max`: the lower limit is tested first. NaN passes through.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Blends numbers, vectors or colours; `t` is limited to [0, 1].
/// At `t` >= 1 the end itself, not a rounding away from it, so that a move ends exactly where it was headed.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
constexpr float Lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Like `Lerp`, easing in and out.
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
/// Wraps into [0, length].
float Repeat(float value, float length);
/// Wraps into [0, 360).
float WrapDegrees(float degrees);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
/// The angle that a turn from `pre` by `turn` degrees (negative towards smaller angles) comes to within [min, max],
/// all in [0, 360); `min` > `max` is a range that wraps through 0. A turn that would leave the range stops at the
/// limit on the side it turns towards, also when it crosses 0 on the way.
float AdjustAngle(float pre, float turn, float min, float max);
/// Equal but for rounding, relative to the larger magnitude.
bool Approximately(float a, float b);
/// Halves go to the even neighbour. Values that no `int` holds saturate, and NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace plinth::inline engine
