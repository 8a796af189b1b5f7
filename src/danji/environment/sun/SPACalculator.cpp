/*
 * Finds where the sun stands for an observer and, on request, the incidence on a slope and the
 * times of sunrise, transit and sunset. `SPACalculate` validates the record first, then converts
 * local time to a Julian day, takes the geocentric sun for it and shifts that to the observer's
 * place. The results go back into the same record, and the later ones build on the zenith and
 * azimuth stored there before. Rise and set work from the whole day instead of the given time.
 * `SunDirection` wraps all this for callers that need only a vector.
 */
#include "danji/environment/sun/SPACalculator.h"

#include "danji/environment/sun/GeocentricSun.h"

#include <tuple>

namespace plinth::danji::SPACalculator {
namespace {

constexpr double SunRadius = 0.26667;

bool Wants(const SPAData& spa, CalculationMode mode) {
    return spa.Function == mode || spa.Function == CalculationMode::SPA_ALL;
}

int ValidateInputs(const SPAData& spa) {
    const bool onSurface = Wants(spa, CalculationMode::SPA_ZA_INC);
    // The first failing row decides the code, so the order matters when several inputs are wrong.
    // Hour 24 passes only as the end of the day: 24:00:00 is accepted, 24:30 returns 5. A NaN
    // fails the comparisons and so is rejected too.
    const std::pair<bool, int> checks[] = {
        {spa.Year >= -2000 && spa.Year <= 6000, 1},
        {spa.Month >= 1 && spa.Month <= 12, 2},
        {spa.Day >= 1 && spa.Day <= 31, 3},
        {spa.Hour >= 0 && spa.Hour <= 24, 4},
        {spa.Minute >= 0 && spa.Minute <= 59, 5},
        {spa.Second >= 0 && spa.Second < 60, 6},
        {spa.Pressure >= 0 && spa.Pressure <= 5000, 12},
        {spa.Temperature > -273 && spa.Temperature <= 6000, 13},
        {std::abs(spa.DeltaUt1) < 1, 17},
        {spa.Hour < 24 || spa.Minute == 0, 5},
        {spa.Hour < 24 || spa.Second == 0, 6},
        {std::abs(spa.DeltaT) <= 8000, 7},
        {std::abs(spa.Timezone) <= 18, 8},
        {std::abs(spa.Longitude) <= 180, 9},
        {std::abs(spa.Latitude) <= 90, 10},
        {std::abs(spa.AtmosRefract) <= 5, 16},
        {spa.Elevation >= -6'500'000, 11},
        {!onSurface || std::abs(spa.Slope) <= 360, 14},
        {!onSurface || std::abs(spa.AzmRotation) <= 360, 15},
    };
    for (const auto& [valid, code] : checks) {
        if (!valid)
            return code;
    }
    return 0;
}

double JulianDay(const SPAData& date, double universalHours) {
    constexpr double LastDayOfJulianCalendar = 2299160;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year. Noon on 1 January 2000 is thus month 13 of 1999: 2452653 +
    // 428 + 1 + 0.5 - 1524.5 = 2451558, and the 13 dropped leap days bring it to 2451545.
    const int year = date.Month < 3 ? date.Year - 1 : date.Year;
    const int month = date.Month < 3 ? date.Month + 12 : date.Month;

    const double day = std::trunc(365.25 * (year + 4716)) + std::trunc(30.6001 * (month + 1)) + date.Day +
                       universalHours / 24 - 1524.5;
    const int century = year / 100;
    const int droppedLeapDays = 2 - century + century / 4;
    return day > LastDayOfJulianCalendar ? day + droppedLeapDays : day;
}

/// Where the sun stands on the sky of one place.
struct LocalSun {
    double declination, hourAngle;

    double Altitude(double latitude) const {
        return Asin(Sin(latitude) * Sin(declination) + Cos(latitude) * Cos(declination) * Cos(hourAngle));
    }
};

/// Allows for the parallax of an observer who is not at the centre of the earth.
LocalSun Topocentric(const GeocentricSun& sun, const SPAData& spa) {
    constexpr double PolarRatio = 0.99664719, EarthRadius = 6378140;
    const double parallax = Sin(8.794 / (3600 * sun.distance));
    const double hourAngle = LimitDegrees(sun.siderealTime + spa.Longitude - sun.rightAscension);

    // `u` is the latitude reduced for the flattening of the earth. `x` and `y` are then the
    // observer's distances from the axis and from the plane of the equator, in equatorial radii.
    const double u = Atan2(PolarRatio * Tan(spa.Latitude), 1);
    const double x = Cos(u) + spa.Elevation / EarthRadius * Cos(spa.Latitude);
    const double y = PolarRatio * Sin(u) + spa.Elevation / EarthRadius * Sin(spa.Latitude);

    const double across = Cos(sun.declination) - x * parallax * Cos(hourAngle);
    const double shift = Atan2(-x * parallax * Sin(hourAngle), across);
    // The hour angle is not wrapped again and may fall slightly outside 0 to 360, which the
    // trigonometry that takes it does not mind.
    return {Atan2((Sin(sun.declination) - y * parallax) * Cos(shift), across), hourAngle - shift};
}

/// The altitude of the sun's centre when its upper limb appears.
double HorizonAltitude(const SPAData& spa) {
    return -(SunRadius + spa.AtmosRefract);
}

double Refraction(const SPAData& spa, double altitude) {
    // Once the whole disc is below the horizon there is nothing left to correct.
    if (altitude < HorizonAltitude(spa))
        return 0;
    return spa.Pressure / 1010 * (283 / (273 + spa.Temperature)) * 1.02 /
           (60 * Tan(altitude + 10.3 / (altitude + 5.11)));
}

/// Between the values of yesterday, today and tomorrow, of which one may have wrapped round.
double Interpolate(double before, double now, double after, double days) {
    // Right ascension falls from 360 to 0 once a year. From 359.5 to 0.4 the difference is -359.1,
    // whose fractional part is the true step of 0.9. This relies on a wrapped step lying between 0
    // and 1 degree.
    const auto step = [](double difference) {
        return std::abs(difference) < 2 ? difference : LimitZeroToOne(difference);
    };
    const double a = step(now - before), b = step(after - now);
    return now + days * (a + b + (b - a) * days) / 2;
}

void CalculateRiseTransitAndSet(SPAData& spa) {
    const double midnight = JulianDay(spa, 0), horizon = HorizonAltitude(spa);
    // Sidereal time is taken at 0h universal time, but the three positions at 0h terrestrial time,
    // with a `deltaT` of 0. `sunAt` makes up for that by adding `DeltaT` to the time at which it
    // interpolates.
    const double siderealTime = GeocentricSun::At(midnight, spa.DeltaT).siderealTime;
    const GeocentricSun before = GeocentricSun::At(midnight - 1, 0), today = GeocentricSun::At(midnight, 0),
                        after = GeocentricSun::At(midnight + 1, 0);

    // The cosine of the hour angle at which the sun's centre reaches the horizon altitude. Above 1
    // the sun stays down all day and below -1 it stays up, so there is no such angle and `Acos`
    // must not be reached.
    const double cosHalfArc =
        (Sin(horizon) - Sin(spa.Latitude) * Sin(today.declination)) / (Cos(spa.Latitude) * Cos(today.declination));
    if (std::abs(cosHalfArc) > 1) {
        spa.Srha = spa.Ssha = spa.Sta = spa.Suntransit = spa.Sunrise = spa.Sunset = NoEvent;
        return;
    }

    // Times are fractions of the universal day: estimated first, then corrected by where the sun really is then.
    const auto sunAt = [&](double time) {
        const double days = time + spa.DeltaT / 86400;
        const double ascension = Interpolate(before.rightAscension, today.rightAscension, after.rightAscension, days);
        return LocalSun{Interpolate(before.declination, today.declination, after.declination, days),
                        std::remainder(siderealTime + 360.985647 * time + spa.Longitude - ascension, 360)};
    };
    // Gives a clock time without its date: 0.9 of the universal day at nine hours east is 1.275,
    // which becomes 6.6 hours.
    const auto localHours = [&](double time) { return 24 * LimitZeroToOne(time + spa.Timezone / 24); };
    // One correction step: the error in altitude is divided by the rate at which the sun sinks, in
    // degrees per day. A sun still 0.5 degrees too high at the estimated sunset, sinking 300
    // degrees per day, sets 0.5 / 300 of a day later, or 2.4 minutes. Before noon the hour angle
    // is negative, and so is the rate, which makes the same formula serve sunrise.
    const auto crossing = [&](double time) {
        const LocalSun sun = sunAt(time);
        const double sinking = 360 * Cos(sun.declination) * Cos(spa.Latitude) * Sin(sun.hourAngle);
        return std::pair(sun.hourAngle, localHours(time + (sun.Altitude(spa.Latitude) - horizon) / sinking));
    };

    // The moment at which the hour angle would be zero if the sun kept its midnight right
    // ascension. `halfDay` is the way from there to the horizon: an arc of 90 degrees is a quarter
    // of a day.
    const double transit = LimitZeroToOne((today.rightAscension - spa.Longitude - siderealTime) / 360);
    const double halfDay = Acos(cosHalfArc) / 360;
    const LocalSun highest = sunAt(transit);
    spa.Sta = highest.Altitude(spa.Latitude);
    spa.Suntransit = localHours(transit - highest.hourAngle / 360);
    std::tie(spa.Srha, spa.Sunrise) = crossing(LimitZeroToOne(transit - halfDay));
    std::tie(spa.Ssha, spa.Sunset) = crossing(LimitZeroToOne(transit + halfDay));
}

}  // namespace

void SPAData::SetDate(std::chrono::sys_seconds date) {
    // Rounding down, not towards zero, keeps the time of day from being negative for dates before
    // 1970. `Timezone` is left as it is, so the fields mean UTC only while it is 0.
    const auto midnight = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day day(midnight);
    const std::chrono::hh_mm_ss time(date - midnight);

    Year = int(day.year());
    Month = int(unsigned(day.month()));
    Day = int(unsigned(day.day()));
    Hour = int(time.hours().count());
    Minute = int(time.minutes().count());
    Second = double(time.seconds().count());
}

int SPACalculate(SPAData& spa) {
    if (const int code = ValidateInputs(spa))
        return code;

    // The result may leave the range 0 to 24: 03:00 at nine hours east is -6. `JulianDay` adds it
    // as a fraction of a day, so it lands on the evening before without any change to the date.
    const double hours = spa.Hour - spa.Timezone + (spa.Minute + (spa.Second + spa.DeltaUt1) / 60) / 60;
    const GeocentricSun geocentric = GeocentricSun::At(JulianDay(spa, hours), spa.DeltaT);
    const LocalSun sun = Topocentric(geocentric, spa);

    const double altitude = sun.Altitude(spa.Latitude);
    spa.E = altitude + Refraction(spa, altitude);
    spa.Zenith = 90 - spa.E;
    spa.AzimuthAstro = LimitDegrees(
        Atan2(Sin(sun.hourAngle), Cos(sun.hourAngle) * Sin(spa.Latitude) - Tan(sun.declination) * Cos(spa.Latitude)));
    spa.Azimuth = LimitDegrees(spa.AzimuthAstro + 180);

    if (Wants(spa, CalculationMode::SPA_ZA_INC)) {
        // Uses the refracted zenith. Both azimuths are counted westward from south, so
        // `AzimuthAstro` belongs here and not `Azimuth`.
        spa.Incidence = Acos(Cos(spa.Zenith) * Cos(spa.Slope) +
                             Sin(spa.Slope) * Sin(spa.Zenith) * Cos(spa.AzimuthAstro - spa.AzmRotation));
    }
    if (Wants(spa, CalculationMode::SPA_ZA_RTS)) {
        spa.Eot = geocentric.equationOfTime;
        CalculateRiseTransitAndSet(spa);
    }
    return 0;
}

Vec3 SunDirection(std::chrono::sys_seconds utc, double latitude, double longitude) {
    SPAData spa{.Longitude = longitude, .Latitude = latitude};
    spa.SetDate(utc);
    if (SPACalculate(spa) != 0)
        return axis::Up;
    // x points east, y up and z north: a sun on the horizon with azimuth 90 gives (1, 0, 0).
    // Pressure stays at 0, so refraction plays no part.
    return {Cos(spa.E) * Sin(spa.Azimuth), Sin(spa.E), Cos(spa.E) * Cos(spa.Azimuth)};
}

}  // namespace plinth::danji::SPACalculator
