/*
 * Computes the sun's position for one instant, as seen from the centre of the earth, from series
 * for the earth's path round the sun. `GeocentricSun::At` turns the Julian day into centuries and
 * millennia since J2000, evaluates the series, corrects them for nutation and aberration, and
 * rotates the result from the ecliptic to the equator. The helpers share no state beyond constant
 * tables, so their order matters only where one takes the result of another.
 */
#include "danji/environment/sun/GeocentricSun.h"

#include "danji/environment/sun/SolarTerms.h"

#include <numeric>

namespace plinth::danji::SPACalculator {
namespace {

constexpr double J2000 = 2451545, DaysPerCentury = 36525, SecondsPerDay = 86400;
constexpr double ArcSecond = 1.0 / 3600;

/// The coefficients start with the constant.
double Polynomial(double x, std::initializer_list<double> coefficients) {
    // Horner's scheme, from the last coefficient back to the constant: {a, b, c} becomes ((0 * x +
    // c) * x + b) * x + a.
    return std::accumulate(std::rbegin(coefficients), std::rend(coefficients), 0.0,
                           [x](double sum, double coefficient) { return sum * x + coefficient; });
}

double EarthValue(std::span<const solar_terms::Series> table, double millennia) {
    constexpr double Unit = 1e-8;

    double value = 0, power = 1;
    // The position of a series in the table is its power of time: the first is multiplied by 1,
    // the second by `millennia`, the third by its square. Reordering the table would change the
    // result.
    for (const solar_terms::Series series : table) {
        for (const auto& [a, b, c] : series)
            value += power * a * std::cos(b + c * millennia);
        power *= millennia;
    }
    return value * Unit;
}

struct Nutation {
    double longitude = 0, obliquity = 0;
};

Nutation NutationAt(double centuries) {
    constexpr double Unit = ArcSecond / 10000;
    const std::array arguments{
        Polynomial(centuries, {297.85036, 445267.11148, -0.0019142, 1.0 / 189474}),  // The moon's elongation.
        Polynomial(centuries, {357.52772, 35999.05034, -0.0001603, -1.0 / 300000}),  // The sun's anomaly.
        Polynomial(centuries, {134.96298, 477198.867398, 0.0086972, 1.0 / 56250}),   // The moon's anomaly.
        Polynomial(centuries, {93.27191, 483202.017538, -0.0036825, 1.0 / 327270}),  // Its argument of latitude.
        Polynomial(centuries, {125.04452, -1934.136261, 0.0020708, 1.0 / 450000}),   // Its ascending node.
    };

    Nutation nutation;
    // Each row weighs the five arguments into one angle, so its multipliers must follow the order
    // of `arguments`.
    for (const auto& [multipliers, a, b, c, d] : solar_terms::Nutation) {
        const double angle = std::inner_product(arguments.begin(), arguments.end(), multipliers.begin(), 0.0);
        nutation.longitude += (a + b * centuries) * Sin(angle) * Unit;
        nutation.obliquity += (c + d * centuries) * Cos(angle) * Unit;
    }
    return nutation;
}

double EclipticMeanObliquity(double millennia) {
    // This polynomial runs in units of ten thousand years, hence the division by 10.
    return ArcSecond * Polynomial(millennia / 10, {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12,
                                                   27.87, 5.79, 2.45});
}

double GreenwichMeanSiderealTime(double julianDay) {
    const double days = julianDay - J2000, centuries = days / DaysPerCentury;
    return LimitDegrees(280.46061837 + 360.98564736629 * days +
                        centuries * centuries * (0.000387933 - centuries / 38710000));
}

double EquationOfTime(double millennia, double rightAscension, double equinoxShift) {
    constexpr double MinutesPerDegree = 4, MinutesPerDay = 1440;
    const double meanLongitude = LimitDegrees(
        Polynomial(millennia, {280.4664567, 360007.6982779, 0.03032028, 1.0 / 49931, -1.0 / 15300, -1.0 / 2000000}));
    // Both angles wrap at 360 degrees, so their difference can be off by a whole turn. The
    // remainder brings it to within 720 minutes of zero: 359 degrees gives 1436 minutes, which
    // becomes -4.
    return std::remainder(MinutesPerDegree * (meanLongitude - 0.0057183 - rightAscension + equinoxShift),
                          MinutesPerDay);
}

}  // namespace

GeocentricSun GeocentricSun::At(double julianDay, double deltaT) {
    constexpr double Aberration = -20.4898 * ArcSecond;
    // `deltaT` moves the orbital series to terrestrial time, while the sidereal time below follows
    // the earth's rotation and takes `julianDay` unchanged.
    const double centuries = (julianDay + deltaT / SecondsPerDay - J2000) / DaysPerCentury, millennia = centuries / 10;

    const Nutation nutation = NutationAt(centuries);
    const double obliquity = EclipticMeanObliquity(millennia) + nutation.obliquity;
    const double equinoxShift = nutation.longitude * Cos(obliquity);

    const double distance = EarthValue(solar_terms::Radius, millennia);
    const double latitude = -EarthValue(solar_terms::Latitude, millennia) / Degree;
    // The series place the earth as seen from the sun. Adding 180 degrees here, and negating the
    // latitude above, turns that into the sun as seen from the earth.
    const double longitude = LimitDegrees(EarthValue(solar_terms::Longitude, millennia) / Degree + 180) +
                             nutation.longitude + Aberration / distance;

    const double rightAscension =
        LimitDegrees(Atan2(Sin(longitude) * Cos(obliquity) - Tan(latitude) * Sin(obliquity), Cos(longitude)));
    return {.rightAscension = rightAscension,
            .declination = Asin(Sin(latitude) * Cos(obliquity) + Cos(latitude) * Sin(obliquity) * Sin(longitude)),
            .distance = distance,
            .siderealTime = GreenwichMeanSiderealTime(julianDay) + equinoxShift,
            .equationOfTime = EquationOfTime(millennia, rightAscension, equinoxShift)};
}

}  // namespace plinth::danji::SPACalculator
