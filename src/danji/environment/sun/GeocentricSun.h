#pragma once

#include <cmath>
#include <numbers>

namespace plinth::danji::SPACalculator {

/// The sun as seen from the centre of the earth. Angles are degrees.
struct GeocentricSun {
    /// `deltaT` is terrestrial minus universal time, in seconds.
    static GeocentricSun At(double julianDay, double deltaT);

    double rightAscension;
    double declination;
    /// In astronomical units.
    double distance;
    /// The apparent one, at Greenwich.
    double siderealTime;
    /// In minutes.
    double equationOfTime;
};

// Trigonometry in degrees.

constexpr double Degree = std::numbers::pi / 180;

inline double Sin(double degrees) {
    return std::sin(degrees * Degree);
}

inline double Cos(double degrees) {
    return std::cos(degrees * Degree);
}

inline double Tan(double degrees) {
    return std::tan(degrees * Degree);
}

inline double Asin(double value) {
    return std::asin(value) / Degree;
}

inline double Acos(double value) {
    return std::acos(value) / Degree;
}

inline double Atan2(double y, double x) {
    return std::atan2(y, x) / Degree;
}

inline double LimitZeroToOne(double value) {
    return value - std::floor(value);
}

inline double LimitDegrees(double degrees) {
    return 360 * LimitZeroToOne(degrees / 360);
}

}  // namespace plinth::danji::SPACalculator
