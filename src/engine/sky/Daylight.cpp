/*
 * Works out where the sun stands for a moment and a place, and turns such a direction into the
 * colours and the light of the sky. The first step goes from time to the sun's place on the
 * ecliptic, then to its place among the stars, then to local axes with x east, y up and z north.
 * The second takes the elevation from y and blends the two neighbouring keys of a table.
 */
#include "engine/sky/Daylight.h"

#include <algorithm>

namespace plinth::inline engine {
namespace {

/// The colours at one elevation of the sun, in degrees.
struct Key {
    // Has to rise from key to key, as the search in For takes the first greater one.
    float elevation;
    Color zenith, horizon, glow, skyLight, groundLight, light;
    float intensity;
    float stars;
};

constexpr auto Hex = [](std::uint32_t rgb, float alpha = 1) { return Color::Hex(rgb, alpha); };
// Serves both as the elevation of the key with intensity 0 and as the point where the light's
// direction jumps between sun and moon. If the two came apart, the jump would show.
constexpr float MoonBelow = -2;
constexpr Environment Day;

// The sky stays below the threshold of bloom. Night is kept light enough to read the buildings by.
constexpr Key Keys[] = {
    {-14, Hex(0x0A1230), Hex(0x27345A), Hex(0x27345A, 0), Hex(0x48547C), Hex(0x343B55), Hex(0xA9BCF0), 0.14f, 1},
    {-7, Hex(0x182858), Hex(0x595C8A), Hex(0xC9788A, 0.6f), Hex(0x5A6290), Hex(0x464866), Hex(0xA9BCF0), 0.07f, 0.4f},
    {MoonBelow, Hex(0x36509A), Hex(0xC79CA4), Hex(0xF08A58, 0.9f), Hex(0x8484AE), Hex(0x756B82), Hex(0xFF8A50), 0, 0},
    {2, Hex(0x4C74BE), Hex(0xF0C4AA), Hex(0xF0A860, 0.9f), Hex(0xA6A2BC), Hex(0x94868C), Hex(0xFFA562), 0.85f, 0},
    {9, Hex(0x5890D8), Hex(0xF0E2D4), Hex(0xF0D4A0, 0.7f), Hex(0xBABCCA), Hex(0xB6AFA8), Hex(0xFFD9AC), 1, 0},
    {24, Day.zenith, Day.horizon, Day.glow, Day.skyLight, Day.groundLight, Hex(0xFFF4E2), 1, 0},
};

const Vec3 ToMoon = Normalized(Vec3(0.45f, 0.75f, -0.5f));
// Any lower, and shadows would stretch without end.
constexpr float LowestLight = 0.03f;

constexpr double AxialTilt = 23.44;
constexpr double DaysPerYear = 365.2422;

}  // namespace

Vec3 ApproximateSunDirection(std::chrono::sys_seconds utc, double latitude, double longitude) {
    const std::chrono::sys_days epoch = std::chrono::year(2000) / 1 / 1;
    // Days since noon UTC on 1 January 2000, as the half day moves the epoch on from midnight.
    // Midnight at the start of 2 January 2000 gives 0.5.
    const double days = std::chrono::duration<double, std::chrono::days::period>(utc - epoch).count() - 0.5;

    // The sun's place on the ecliptic, from its mean longitude and mean anomaly.
    const double meanLongitude = glm::radians(280.46 + 360 / DaysPerYear * days);
    // The sine term corrects the steady mean motion for the Earth's uneven speed on its orbit, by
    // at most 1.915 degrees.
    const double ecliptic = meanLongitude + glm::radians(1.915) * std::sin(glm::radians(357.53 + 0.9856003 * days));
    const double tilt = glm::radians(AxialTilt);
    const double declination = std::asin(std::sin(tilt) * std::sin(ecliptic));
    // With both sine and cosine given, atan2 finds the right quadrant, which a plain arctangent
    // would lose.
    const double rightAscension = std::atan2(std::cos(tilt) * std::sin(ecliptic), std::cos(ecliptic));

    // Zero when the sun is due south or north, and growing westwards. At noon UTC on longitude 0
    // the first term is whole turns, which leaves the small difference between mean and true sun.
    const double hourAngle = glm::radians(360 * days + longitude) + meanLongitude - rightAscension;
    const double north = glm::radians(latitude);
    const double onMeridian = std::cos(declination) * std::cos(hourAngle);
    return {-std::cos(declination) * std::sin(hourAngle),
            std::sin(north) * std::sin(declination) + std::cos(north) * onMeridian,
            std::cos(north) * std::sin(declination) - std::sin(north) * onMeridian};
}

Daylight Daylight::For(Vec3 toSun) {
    // Rounding can push y just past 1, where asin would give NaN.
    const float elevation = std::asin(Clamp(toSun.y, -1, 1)) * Rad2Deg;
    // Leaving out the first and last keys from the search makes both neighbours exist at any
    // elevation. At 5 degrees they are the keys 2 and 9, t is 3/7, and the intensity comes to
    // about 0.91.
    const Key* above =
        std::find_if(Keys + 1, std::end(Keys) - 1, [=](const Key& key) { return key.elevation > elevation; });
    const Key* below = above - 1;
    const float t = InverseLerp(below->elevation, above->elevation, elevation);
    const auto blend = [&](auto Key::*member) { return Lerp(below->*member, above->*member, t); };

    // Below the switch the light's colour is the first key's, unblended, as a blend towards the
    // key at the switch would turn the moonlight orange. Above it the sun's y is raised if need
    // be: -0.02 becomes 0.03 before normalizing.
    return {.environment = {.zenith = blend(&Key::zenith),
                            .horizon = blend(&Key::horizon),
                            .glow = blend(&Key::glow),
                            .sunDirection = toSun,
                            .stars = blend(&Key::stars),
                            .skyLight = blend(&Key::skyLight),
                            .groundLight = blend(&Key::groundLight)},
            .toLight = elevation < MoonBelow ? ToMoon : Normalized(WithY(toSun, std::max(toSun.y, LowestLight))),
            .lightColor = elevation < MoonBelow ? Keys[0].light : blend(&Key::light),
            .lightIntensity = blend(&Key::intensity)};
}

}  // namespace plinth::inline engine
