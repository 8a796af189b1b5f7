#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace plinth::inline framework {

/// A place on an orbit: a radius, a polar angle about the vertical axis and an elevation above the horizontal plane,
/// each kept within limits. Angles are radians.
class SphericalCoordinates {
public:
    /// The axis from which `ToCartesian` measures the polar angle.
    enum class AxisConfiguration { XBASE, ZBASE };

    struct Limits {
        float minRadius = 0, maxRadius = Infinity;
        float minPolar = 0, maxPolar = 2 * Pi;
        float minElevation = -Pi / 2, maxElevation = Pi / 2;
        /// How far the radius may go below its minimum: room for a zoom that springs back.
        float bounceLength = 0;
    };

    SphericalCoordinates() = default;
    SphericalCoordinates(Vec3 offset, AxisConfiguration axis, const Limits& limits);

    float Radius() const { return radius; }
    float Polar() const { return polar; }
    float Elevation() const { return elevation; }
    float BounceLimitLength() const { return limits.bounceLength; }
    Vec3 ToCartesian() const;
    std::string ToString() const;

    /// Always measures the polar angle from +x towards +z, whatever the axis configuration.
    SphericalCoordinates& FromCartesian(Vec3 offset);

    SphericalCoordinates& SetRotation(float newPolar, float newElevation);
    SphericalCoordinates& SetPolarAngle(float angle) { return SetRotation(angle, elevation); }
    SphericalCoordinates& SetElevationAngle(float angle) { return SetRotation(polar, angle); }
    SphericalCoordinates& Rotate(float polarStep, float elevationStep);
    SphericalCoordinates& RotateElevationAngle(float step) { return Rotate(0, step); }

    SphericalCoordinates& SetRadius(float newRadius);
    SphericalCoordinates& TranslateRadius(float step) { return SetRadius(radius + step); }
    /// 0 is the innermost radius, bounce room included, and 1 the outermost.
    SphericalCoordinates& SetRadiusByRatio(float ratio);

    void SetRadiusRange(float min, float max);
    /// Takes effect at the next rotation.
    void SetMinElevation(float angle) { limits.minElevation = angle; }
    /// Takes effect at the next change of radius.
    void SetBounceLimitLength(float length) { limits.bounceLength = length; }

    /// A looping angle wraps into [0, max - min] instead of stopping at its limits.
    bool loopPolar = true;
    bool loopElevation = false;

private:
    float InnermostRadius() const { return limits.minRadius - limits.bounceLength; }
    float LimitPolar(float angle) const;
    float LimitElevation(float angle) const;

    float radius = 0, polar = 0, elevation = 0;
    Limits limits;
    AxisConfiguration axis = AxisConfiguration::XBASE;
};

}  // namespace plinth::inline framework
