/*
 * Converts between a Cartesian offset and an orbit position, passing each new value through its
 * limit before storing it. Radius changes end in SetRadius and angle changes in SetRotation, while
 * FromCartesian sets the radius first because the elevation is worked out from the stored radius.
 * The setters return the object, so calls can be chained.
 */
#include "framework/util/SphericalCoordinates.h"

#include <fmt/format.h>

namespace plinth::inline framework {

namespace {

float Limit(float angle, float min, float max, bool loop) {
    return loop ? Repeat(angle, max - min) : Clamp(angle, min, max);
}

}  // namespace

SphericalCoordinates::SphericalCoordinates(Vec3 offset, AxisConfiguration axis, const Limits& limits)
    : limits(limits), axis(axis) {
    // The limits must be in place by now, since FromCartesian clamps against them.
    FromCartesian(offset);
}

Vec3 SphericalCoordinates::ToCartesian() const {
    // The radius splits into a horizontal reach and a height; the polar angle then divides the
    // reach between x and z.
    const float reach = radius * std::cos(elevation), height = radius * std::sin(elevation);
    const float along = reach * std::cos(polar), across = reach * std::sin(polar);
    return axis == AxisConfiguration::XBASE ? Vec3(along, height, across) : Vec3(across, height, along);
}

std::string SphericalCoordinates::ToString() const {
    return fmt::format("[Radius] {}. [Polar] {}. [Elevation] {}.", radius, polar, elevation);
}

SphericalCoordinates& SphericalCoordinates::FromCartesian(Vec3 offset) {
    // With x and z both zero the quotient below would be NaN; the tiny positive x makes it 0. For
    // z = 3 the quotient overflows to infinity, whose arctangent is Pi / 2.
    if (offset.x == 0)
        offset.x = std::numeric_limits<float>::denorm_min();
    SetRadius(Length(offset));

    // The arctangent cannot tell (1, -1) from (-1, 1), as both quotients are -1, so a negative x
    // adds half a turn.
    polar = LimitPolar(std::atan(offset.z / offset.x));
    if (offset.x < 0)
        polar = LimitPolar(polar + Pi);

    // The radius has been limited, so the height may exceed it.
    elevation = LimitElevation(radius == 0 ? 0 : std::asin(Clamp(offset.y / radius, -1, 1)));
    return *this;
}

SphericalCoordinates& SphericalCoordinates::SetRotation(float newPolar, float newElevation) {
    polar = LimitPolar(newPolar);
    elevation = LimitElevation(newElevation);
    return *this;
}

SphericalCoordinates& SphericalCoordinates::Rotate(float polarStep, float elevationStep) {
    return SetRotation(polar + polarStep, elevation + elevationStep);
}

SphericalCoordinates& SphericalCoordinates::SetRadius(float newRadius) {
    radius = Clamp(newRadius, InnermostRadius(), limits.maxRadius);
    return *this;
}

SphericalCoordinates& SphericalCoordinates::SetRadiusByRatio(float ratio) {
    // With a minimum of 2, a bounce of 1 and a maximum of 9, a ratio of 0.5 gives 5.
    return SetRadius(Lerp(InnermostRadius(), limits.maxRadius, ratio));
}

void SphericalCoordinates::SetRadiusRange(float min, float max) {
    limits.minRadius = min;
    limits.maxRadius = max;
    // Pulls the current radius into the new range: 10 becomes 6 when the maximum drops to 6.
    SetRadius(radius);
}

float SphericalCoordinates::LimitPolar(float angle) const {
    return Limit(angle, limits.minPolar, limits.maxPolar, loopPolar);
}

float SphericalCoordinates::LimitElevation(float angle) const {
    return Limit(angle, limits.minElevation, limits.maxElevation, loopElevation);
}

}  // namespace plinth::inline framework
