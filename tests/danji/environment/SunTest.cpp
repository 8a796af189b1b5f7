/*
 * Checks the solar calculation and what the scene makes of it. SPACalculate fills one SPAData in
 * place and returns 0 or the code of a bad input. DanjiSunPosition takes a place through Begin,
 * then a season and an hour, and drives the light's direction and colour; widgets and the sky are
 * checked against it. Since the light moves over time and widgets update with frames, these tests
 * let time pass before they read such results.
 */
#include "danji/environment/DanjiSunPosition.h"
#include "danji/environment/EnvironmentComponents.h"
#include "danji/environment/sun/DanjiLightController.h"
#include "danji/environment/sun/SPACalculator.h"
#include "danji/screens/sun/SunWidgets.h"
#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/sky/Sky.h"
#include "tests/support/EngineTest.h"

namespace plinth::danji {
namespace {

using namespace SPACalculator;

constexpr SPAData WorkedExample{.Year = 2003,
                                .Month = 10,
                                .Day = 17,
                                .Hour = 12,
                                .Minute = 30,
                                .Second = 30,
                                .DeltaT = 67,
                                .Timezone = -7,
                                .Longitude = -105.1786,
                                .Latitude = 39.742476,
                                .Elevation = 1830.14,
                                .Pressure = 820,
                                .Temperature = 11,
                                .Slope = 30,
                                .AzmRotation = -10,
                                .AtmosRefract = 0.5667,
                                .Function = CalculationMode::SPA_ALL};

// Cuts off fractions of a second instead of rounding: 6.2121 hours is 22363.56 s, which gives
// 06:12:43.
std::string ClockText(double hours) {
    const int seconds = int(hours * 3600);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

TEST(SPACalculator, GivesThePublishedExample) {
    // Work on a copy, because the results are written into the same struct as the inputs.
    SPAData spa = WorkedExample;
    ASSERT_EQ(SPACalculate(spa), 0);

    EXPECT_NEAR(spa.Zenith, 50.11162, 5e-6);
    EXPECT_NEAR(spa.Azimuth, 194.34024, 5e-6);
    EXPECT_NEAR(spa.Incidence, 25.18700, 5e-6);
    EXPECT_NEAR(spa.Eot, 14.6415, 5e-5);
    EXPECT_EQ(ClockText(spa.Sunrise), "06:12:43");
    EXPECT_EQ(ClockText(spa.Suntransit), "11:46:04");
    EXPECT_EQ(ClockText(spa.Sunset), "17:20:19");
}

TEST(SPACalculator, NamesTheFirstBadInputAndThenWritesNothing) {
    // Hour 24 is accepted only as exact midnight; with the example's 30 minutes left in place, the
    // minute is reported as 5. Checks do not run in the order of the codes, since temperature (13)
    // is found before longitude. NaN must be caught too, though it fails any plain comparison with
    // a limit. Slope matters only in modes that use it, so 400 passes under SPA_ZA_RTS.
    const std::pair<void (*)(SPAData&), int> cases[] = {
        {[](SPAData& spa) { spa.Year = 6001; }, 1},
        {[](SPAData& spa) { spa.Month = spa.Day = 0; }, 2},
        {[](SPAData& spa) { spa.Hour = 24, spa.Minute = 0, spa.Second = 0; }, 0},
        {[](SPAData& spa) { spa.Hour = 24; }, 5},
        {[](SPAData& spa) { spa.Temperature = -273, spa.Longitude = 200; }, 13},
        {[](SPAData& spa) { spa.DeltaUt1 = 1; }, 17},
        {[](SPAData& spa) { spa.Latitude = std::nan(""); }, 10},
        {[](SPAData& spa) { spa.Slope = 400; }, 14},
        {[](SPAData& spa) { spa.Slope = 400, spa.Function = CalculationMode::SPA_ZA_RTS; }, 0},
    };
    for (const auto& [change, code] : cases) {
        SPAData spa = WorkedExample;
        change(spa);
        EXPECT_EQ(SPACalculate(spa), code);
        // Zenith starts at 0, so a zero afterwards shows that the calculation stopped before it
        // wrote results.
        EXPECT_EQ(spa.Zenith == 0, code != 0) << code;
    }
}

TEST(SPACalculator, PolarNightHasNoSunrise) {
    SPAData spa{
        .Year = 2024, .Month = 1, .Day = 2, .Hour = 12, .Latitude = 80, .Function = CalculationMode::SPA_ZA_RTS};
    // A day without sunrise is a valid result, so the code is still 0 and the missing times are
    // marked by NoEvent.
    ASSERT_EQ(SPACalculate(spa), 0);

    // At latitude 80 the noon sun stands at 90 - 80 = 10 degrees plus a declination near -23, so
    // about -13.
    EXPECT_NEAR(spa.E, -13, 0.2);
    EXPECT_THAT((std::array{spa.Sunrise, spa.Suntransit, spa.Sunset}), testing::Each(NoEvent));
}

class SunPosition : public EngineTest {
protected:
    // Runs after the members at the bottom of the class are built, so the daylight object already
    // exists here.
    SunPosition() { sun.Begin({37.5, 127}); }

    SceneObject& SpawnDaylight() {
        // The types must be registered before the template that names them is instantiated.
        RegisterEnvironmentComponents();
        return Instantiate(BuiltInAssets().Template("danji/environment/Daylight.json"));
    }

    /// Azimuth and elevation of the fill light, once it has settled.
    Vec2 Bearing() {
        RunSeconds(2);
        // The light shines along its forward axis, so the sun lies the opposite way. Azimuth is
        // measured from +z towards +x: a sun at (1, 0, 0) gives 90 and elevation 0.
        const Vec3 toLight = -light.Object().Forward();
        return {WrapDegrees(std::atan2(toLight.x, toLight.z) * Rad2Deg), std::asin(toLight.y) * Rad2Deg};
    }

    // The order matters: each of these members is initialised from the one before it.
    SceneObject& daylight = SpawnDaylight();
    DanjiSunPosition& sun = daylight.Require<DanjiSunPosition>();
    DanjiLightController& light = *sun.LigntController;
};

TEST_F(SunPosition, TheLightStandsWhereTheSunDoesButNeverBelowTheHorizon) {
    EXPECT_LT(Distance(Bearing(), {176, 52.3f}), 1);

    // A new season alone leaves the light where it is; it moves with UpdateLight. At latitude 37.5
    // an equinox sun peaks near 90 - 37.5 = 52.5 and a midwinter one about 23.4 lower, near 29.
    sun.ChangeSeaseon(Seasons::겨울);
    EXPECT_NEAR(Bearing().y, 52.3, 1);
    sun.UpdateLight();
    EXPECT_LT(Distance(Bearing(), {180, 29}), 1);

    // The end of the slider is 20 o'clock, long after a winter sunset, so the elevation is held at
    // 0 while the azimuth goes on.
    sun.OnHourChange(1);
    EXPECT_LT(Distance(Bearing(), {263, 0}), 1);
}

TEST_F(SunPosition, TheColourChangesWhenTheTimeCrossesSunriseOrSunset) {
    // The steps include one that stays within the day (7 to 8), one back over sunset (19 to 18)
    // and a jump across the whole day (5 to 20) that must stay night.
    const std::pair<float, bool> steps[] = {{6, false}, {7, true},  {8, true},  {19, false},
                                            {18, true}, {5, false}, {20, false}};
    for (const auto& [hour, day] : steps) {
        // The slider's 0 to 1 covers 5 to 20 o'clock, so 8 o'clock is (8 - 5) / 15 = 0.2. The
        // colour is read without running a frame, so it has to change at once.
        sun.OnHourChange((hour - 5) / 15);
        EXPECT_EQ(light.Sunlight->color, day ? light.SunlightDayColor : light.SunlightNightColor) << hour;
    }
}

TEST_F(SunPosition, WidgetsFollowItsSeasonAndHour) {
    // Registration comes first, since the JSON below names these components. References in it are
    // paths: ".." is the panel and "Light" its child.
    RegisterEngineComponents();
    RegisterComponents<SeasonButton, TimeControlSliderTimeText>();
    SceneObject& panel = Spawn(R"({"DanjiSunPosition": {"LigntController": "Light"}, "children": [
        {"name": "Light", "position": [0, 9, 0], "Light": {}, "DanjiLightController": {"Sunlight": "."}},
        {"name": "Summer", "RectTransform": {}, "Button": {}, "SeasonButton": {"sunPosition": "..", "season": 1}},
        {"name": "Hour", "RectTransform": {}, "Text": {}, "TimeControlSliderTimeText": {"sunPosition": ".."}}]})");
    auto& followed = panel.Require<DanjiSunPosition>();
    followed.Begin({37.5, 127});
    RunFrames();
    EXPECT_TRUE(panel.Require<Button>("Summer").Interactable());

    followed.ChangeSeaseon(Seasons::여름);
    followed.OnHourChange(1);
    RunFrames();
    // The button for the season in force cannot be pressed; it could before the change.
    EXPECT_FALSE(panel.Require<Button>("Summer").Interactable());
    EXPECT_EQ(panel.Require<Text>("Hour").PlainText(), "20시");
}

TEST_F(SunPosition, TheSkyGetsItsSunFromTheCalculator) {
    const Sky& sky = *sun.sky;
    const auto utc = sky.clock.UtcAt(9 * 60);

    // Exact equality shows that the sky uses this very calculation. The approximation then checks
    // the direction independently, to within a degree.
    EXPECT_EQ(sky.SunDirectionAt(9 * 60), SunDirection(utc, 37.5, 127));
    EXPECT_LT(Angle(sky.SunDirectionAt(9 * 60), ApproximateSunDirection(utc, 37.5, 127)), 1);
}

}  // namespace
}  // namespace plinth::danji
