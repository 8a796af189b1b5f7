/*
 * Builds, reads and blends rotations. Turns about an axis are computed in double precision and
 * narrowed at the end, and Euler, AngleAxis and through it FromToRotation share Turn. LookRotation
 * falls back on FromToRotation when its directions span no frame.
 */
#include "engine/math/Rotation.h"

namespace plinth::inline engine {

namespace {

constexpr double DegreesPerRadian = 180 / std::numbers::pi;

// Half turns are exact, so that a model turned by 180° keeps its coordinates bit for bit.
glm::dquat Turn(double degrees, glm::dvec3 unitAxis) {
    const double half = degrees / DegreesPerRadian / 2;
    // For 180 degrees the cosine of the half angle comes out near 6e-17 instead of 0.
    const auto snap = [](double value) { return std::abs(value) < 1e-14 ? 0 : value; };
    return {snap(std::cos(half)), unitAxis * snap(std::sin(half))};
}

// Rounding leaves angles a hair below zero, which would otherwise read back as almost 360.
float ToDegrees(double radians) {
    const double degrees = radians * DegreesPerRadian;
    return std::abs(degrees) < 1e-4 ? 0 : WrapDegrees(float(degrees));
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return Quat(Turn(degrees.y, axis::Up) * Turn(degrees.x, axis::Right) * Turn(degrees.z, axis::Forward));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // Straight up or down, yaw and roll turn about the same line, so the whole turn is read as yaw
    // from the right axis.
    if (level < 1e-5)
        return {forward.y < 0 ? 90 : 270, ToDegrees(std::atan2(-right.z, right.x)), 0};
    // Since level is not negative, pitch stays within 90 degrees of the horizon: a pitch of 100
    // reads back as 80, with yaw and roll each turned by 180. Both arguments of the roll carry the
    // same factor, the cosine of the pitch, which cancels.
    return {ToDegrees(std::atan2(-forward.y, level)), ToDegrees(std::atan2(forward.x, forward.z)),
            ToDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return Length(axis) > VectorTolerance ? Quat(Turn(degrees, Normalized(axis))) : Quat();
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // There is no sideways direction when forward and up are parallel or one of them is zero.
    if (right == Vec3(0))
        return FromToRotation(axis::Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

std::optional<Quat> YawToward(Vec3 from, Vec3 to) {
    Vec3 toward = to - from;
    toward.y = 0;
    if (Length(toward) <= 1e-4f)
        return std::nullopt;
    return LookRotation(Normalized(toward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (Length(from) <= VectorTolerance || Length(to) <= VectorTolerance)
        return {};
    const glm::dvec3 a = glm::normalize(glm::dvec3(from)), b = glm::normalize(glm::dvec3(to));
    // For opposite directions the formula below would give a zero quaternion. Any perpendicular
    // axis serves; up is replaced by right when it lies too close to the direction itself.
    if (glm::dot(a, b) < 1e-12 - 1)
        return AngleAxis(180, ProjectOnPlane(std::abs(a.y) < 0.9 ? axis::Up : axis::Right, a));
    // Normalizing halves the angle: at 90 degrees the scalar is 1 and the cross product has length
    // 1, which become 0.707 each, the cosine and sine of 45 degrees.
    return Quat(glm::normalize(glm::dquat(1 + glm::dot(a, b), glm::cross(a, b))));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign avoids the long way
    // round.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    // The test for near equality also keeps acos from an argument that rounding has pushed above
    // 1, which would give NaN.
    return Approximately(a, b) ? 0 : 2 * std::acos(std::abs(glm::dot(a, b))) * Rad2Deg;
}

bool Approximately(Quat a, Quat b) {
    // Accepts rotations up to about 0.16 degrees apart, whatever their signs.
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace plinth::inline engine
