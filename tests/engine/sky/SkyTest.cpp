#include "engine/sky/Sky.h"
#include "tests/engine/render/PictureTest.h"

namespace plinth {
namespace {

TEST(SunDirection, MatchesTheAlmanacForSeoul) {
    // Day of the year, hour, then elevation and azimuth in degrees.
    const std::tuple<int, double, float, float> cases[] = {
        {172, 12.56, 75.9f, 180},
        {355, 12.5, 29.1f, 180},
        {79, 6.67, 0, 90},
        {79, 18.65, 0, 270},
    };
    for (const auto& [day, hour, elevation, azimuth] : cases) {
        const SkyClock clock{.day = day};
        const Vec3 sun = ApproximateSunDirection(clock.UtcAt(hour * 60), clock.latitude, clock.longitude);
        EXPECT_LT(Angle(sun, Euler(-elevation, azimuth, 0) * axis::Forward), 1) << day << " " << hour;
    }
}

TEST(SkyClock, RunsRoundItsDayOnlyWhenTold) {
    SkyClock clock{.secondsPerDay = 24};
    clock.SetHour(23);
    clock.Advance(2);
    EXPECT_EQ(clock.Hour(), 23);

    clock.progress = TimeProgress::Running;
    clock.Advance(2.25f);
    EXPECT_EQ(std::tuple(clock.day, clock.Hour(), clock.Minute()), std::tuple(SkyClock().day, 1, 45));
}

TEST(SkyClock, TakesADateAsTheDayOfItsYear) {
    SkyClock clock;
    clock.SetDateTime(2022, 8, 15, 13);
    EXPECT_EQ(std::tuple(clock.year, clock.day, clock.Hour(), clock.Minute()), std::tuple(2022, 227, 13, 0));
    clock.SetDateTime(2024, 12, 31, 0);
    EXPECT_EQ(clock.day, 366);
    EXPECT_THROW(clock.SetDateTime(2022, 2, 29, 1), std::invalid_argument);
}

TEST(SkyClock, ShowsEveryHourOfAFastRunWhenItsStepIsCapped) {
    SkyClock clock{.progress = TimeProgress::Running, .secondsPerDay = 5, .maxStepMinutes = 30};
    clock.SetHour(13);
    // Mostly smooth frames, with a long stall in the middle.
    std::vector<int> seen{clock.Hour()};
    for (int frame = 0; clock.Hour() != 1; ++frame) {
        clock.Advance(frame == 40 ? 1.5f : 1 / 60.f);
        if (seen.back() != clock.Hour())
            seen.push_back(clock.Hour());
    }
    EXPECT_THAT(seen, testing::ElementsAre(13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1));
}

TEST(Daylight, ChangesWithoutJumps) {
    const auto lightAt = [](float elevation) {
        const Daylight daylight = Daylight::For(Euler(-elevation, 0, 0) * axis::Forward);
        return daylight.toLight * daylight.lightIntensity;
    };
    for (float elevation = -90; elevation < 89; elevation += 0.1f)
        EXPECT_LT(Distance(lightAt(elevation), lightAt(elevation + 0.1f)), 0.03f) << elevation;
}

using SkyPicture = PictureTest;

TEST_F(SkyPicture, FollowsTheSunItIsGivenFromDayThroughDuskToNight) {
    camera->clear = ClearMode::Sky;
    Box({0, -3, 0}, Vec3(2), Lit());
    Sky& sky = SceneObject::Create("Sky").AddComponent<Sky>();
    sky.sun = Sun({});
    const auto drawWithSunAt = [&](float elevation) {
        sky.locateSun = [=](auto...) { return Euler(-elevation, 15, 0) * axis::Forward; };
        Draw();
    };
    const Vec3 high{0, 5, 0}, low{0, 0.7f, 0}, roof{0, -2, 0};

    drawWithSunAt(60);
    EXPECT_FALSE(sky.IsNight());
    EXPECT_LT(Angle(sky.sun->Object().Forward(), -sky.SunDirection()), 0.1f);
    EXPECT_GT(At(high).b, At(high).r + 0.25f);
    EXPECT_GT(At(low).r, At(high).r + 0.2f);
    EXPECT_GT(At(roof).g, 0.9f);

    drawWithSunAt(1);
    EXPECT_GT(At(low).r, At(low).b + 0.25f);

    drawWithSunAt(-30);
    EXPECT_TRUE(sky.IsNight());
    EXPECT_LT(At(low).g, 0.25f);
    EXPECT_THAT(At(roof).g, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.5f)));
}

}  // namespace
}  // namespace plinth
