/*
 * Pins the arithmetic of the old camera with worked values, without a scene or a frame loop.
 */
#include "modelhouse/unopened/OldCameraRules.h"

#include "engine/math/Scalar.h"

#include <gmock/gmock.h>

namespace plinth::modelhouse {
namespace {

TEST(OldCameraRules, ATurnEasesFromItsStartToItsTarget) {
    // At a quarter of the way the value is 1.40625, below the 1.5 of a straight line, so the turn
    // starts gently.
    const std::pair<float, float> cases[] = {{0, 1}, {0.5f, 2}, {1, 3}, {0.25f, 1.40625f}};
    for (auto [x, expected] : cases)
        EXPECT_FLOAT_EQ(CubicInterpolation(1, 1, 3, 3, x), expected) << x;
}

TEST(OldCameraRules, OrbitRangesLieEitherSideOfZero) {
    // The range is split about zero: 90 allows 45° to each side. 0.5 rad is about 29°, 1 rad about
    // 57°, and 6 rad counts as about -16°.
    EXPECT_TRUE(IsInHorizontalRange(0.5f, 90));
    EXPECT_FALSE(IsInHorizontalRange(1, 90));
    EXPECT_TRUE(IsInHorizontalRange(6, 90));
    EXPECT_TRUE(IsInHorizontalRange(Pi, 360));
    EXPECT_TRUE(IsInVerticalRange(80 * Deg2Rad, 10, 90));
    EXPECT_FALSE(IsInVerticalRange(200 * Deg2Rad, 10, 90));
    // 355° is taken as -5°, just below the horizon.
    EXPECT_TRUE(IsInVerticalRange(355 * Deg2Rad, 10, 90));
}

TEST(OldCameraRules, ATurnOfMoreThanACircleTakesLonger) {
    EXPECT_EQ(AdjustAngleTime(0, Pi), 1);
    // From Pi to -3 Pi is two full circles, hence twice the time.
    EXPECT_FLOAT_EQ(AdjustAngleTime(Pi, -3 * Pi), 2);
}

TEST(OldCameraRules, BehindIsTheSignedAngleFromTheBackToTheOffset) {
    const Vec2 north{0, 1};
    EXPECT_FLOAT_EQ(PolarBehind(1, {0, -2}, north), 1);
    EXPECT_FLOAT_EQ(PolarBehind(1, {3, 0}, north), 1 + Pi / 2);
    EXPECT_FLOAT_EQ(PolarBehind(1, {-3, 0}, north), 1 - Pi / 2);
}

// The tangent of the whole field, as the minimap has always drawn its cone: far wider than the camera sees.
TEST(OldCameraRules, TheSightConeTakesTheTangentOfTheWholeField) {
    // tan 60° × 0.5625 is about 0.974, whose arctangent, 44.25°, is doubled to 88.51°.
    EXPECT_NEAR(SightAngle(60, 0.5625f), 88.51f, 0.01f);
    EXPECT_NEAR(SightAngle(30, 1), 60, 0.01f);
}

}  // namespace
}  // namespace plinth::modelhouse
