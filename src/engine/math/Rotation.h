#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace plinth::inline engine {

/// A rotation; the default is none. `q * v` turns a vector, and `a * b` applies `b` first.
using Quat = glm::quat;

/// Degrees, applied about z, then x, then y. Positive yaw turns +z towards +x; positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// Each in [0, 360). Looking straight up or down, the roll is 0.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Aims +z along `forward`. No rotation for a zero `forward`; the shortest turn when it is parallel to `up`.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
/// The turn about the upright that faces from `from` towards `to`, as a figure standing there turns; none when `to`
/// stands straight above or below it.
std::optional<Quat> YawToward(Vec3 from, Vec3 to);
/// The shortest turn between two directions; none when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// Both take the shorter way round and limit `t` to [0, 1].
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// In degrees.
float Angle(Quat a, Quat b);
bool Approximately(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 TRS(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

}  // namespace plinth::inline engine
