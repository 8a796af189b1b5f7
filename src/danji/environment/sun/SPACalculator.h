#pragma once

#include "engine/math/Vector.h"

#include <chrono>

/// The Solar Position Algorithm of Reda and Andreas. Angles are degrees. Safe on any thread.
namespace plinth::danji::SPACalculator {

/// What is wanted beyond zenith and azimuth: the incidence on a surface, rise, transit and set, or both.
enum class CalculationMode { SPA_ZA, SPA_ZA_INC, SPA_ZA_RTS, SPA_ALL };

/// Stands for the rise, transit and set of a day on which the sun stays up or down.
constexpr double NoEvent = -99999;

/// An observer and a local time, and where the sun stands for them.
struct SPAData {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
    double Second = 0;
    double DeltaUt1 = 0;  ///< UT1 minus UTC, in seconds.
    double DeltaT = 0;    ///< Terrestrial minus universal time, in seconds.
    double Timezone = 0;  ///< Hours east of Greenwich.
    double Longitude = 0, Latitude = 0;
    double Elevation = 0;    ///< Metres.
    double Pressure = 0;     ///< Millibars; 0 for no refraction.
    double Temperature = 0;  ///< Degrees Celsius.
    double Slope = 0;
    double AzmRotation = 0;   ///< Of the sloping surface, westward from south.
    double AtmosRefract = 0;  ///< At sunrise and sunset.
    CalculationMode Function = CalculationMode::SPA_ZA;

    // The results.

    double E = 0;  ///< The sun's elevation, with refraction.
    double Zenith = 0;
    double AzimuthAstro = 0;  ///< Westward from south.
    double Azimuth = 0;       ///< Eastward from north.
    double Incidence = 0;
    double Eot = 0;                                  ///< The equation of time, in minutes.
    double Srha = 0, Ssha = 0;                       ///< The hour angles of sunrise and sunset.
    double Sta = 0;                                  ///< The sun's altitude at transit.
    double Suntransit = 0, Sunrise = 0, Sunset = 0;  ///< Local hours.

    /// Sets the fields from `Year` to `Second`.
    void SetDate(std::chrono::sys_seconds date);
};

/// Fills in the results that `Function` asks for and returns 0, or leaves the record as it is and returns the
/// standard's code for the first input that is out of range.
int SPACalculate(SPAData& spa);

/// The unit vector towards the sun, as the sky wants it. Straight up for a place that is not on earth.
Vec3 SunDirection(std::chrono::sys_seconds utc, double latitude, double longitude);

}  // namespace plinth::danji::SPACalculator
