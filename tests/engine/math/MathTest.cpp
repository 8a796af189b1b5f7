/*
 * Pins down the conventions and the edge cases of the math code: degrees, signs, limits, and
 * results that must be exact instead of merely close. Exact comparison is used where callers would
 * notice a residue, and a tolerance where rounding is unavoidable.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Shapes.h"

#include <gtest/gtest.h>

namespace plinth {
namespace {

TEST(Rotation, FollowsTheConventionsOfTheScene) {
    EXPECT_TRUE(Approximately(Euler(0, 90, 0) * axis::Forward, axis::Right));
    EXPECT_TRUE(Approximately(Euler(90, 0, 0) * axis::Forward, axis::Down));
    // Compared exactly: the sine and cosine of a half turn must leave no residue from rounding.
    EXPECT_EQ(Euler(0, -180, 0) * Vec3(1.1f, 2, 3.3f), Vec3(-1.1f, 2, -3.3f));
    EXPECT_FLOAT_EQ(SignedAngle(axis::Right, axis::Back, axis::Up), 90);
}

TEST(Rotation, ReadsBackAsEulerAnglesWhicheverSignItHas) {
    // Angles come back between 0 and 360, so -30 reads as 330. Looking straight up or down leaves
    // yaw and roll indistinguishable, and the whole turn is then reported as yaw, as in (90, 70,
    // 0). A zero direction gives no rotation.
    const std::pair<Quat, Vec3> cases[] = {
        {Euler(20, -30, 40), {20, 330, 40}},     {Euler(90, 70, 0), {90, 70, 0}},
        {LookRotation(axis::Down), {90, 0, 0}},  {LookRotation({}), {0, 0, 0}},
        {LookRotation(axis::Back), {0, 180, 0}}, {LookRotation({1, -1, 0}), {45, 90, 0}},
    };
    for (auto [rotation, angles] : cases) {
        EXPECT_LT(Distance(EulerAngles(rotation), angles), 1e-3f) << angles.x << " " << angles.y;
        EXPECT_EQ(EulerAngles(-rotation), EulerAngles(rotation));
    }
}

TEST(Rotation, AYawTowardAPointTurnsOnlyAboutTheUpright) {
    // The drop of 7 is ignored: seen from above the target lies 2 along +x, a yaw of 90. A point
    // straight overhead has no such direction.
    const std::optional<Quat> east = YawToward({1, 5, 1}, {3, -2, 1});
    ASSERT_TRUE(east);
    EXPECT_LT(Distance(EulerAngles(*east), {0, 90, 0}), 1e-3f);
    EXPECT_FALSE(YawToward({1, 0, 1}, {1, 7, 1}));
}

TEST(Vector, SlerpIsSafeForZeroAndOppositeVectors) {
    EXPECT_EQ(Slerp(Vec3(0), Vec3(2, 0, 0), 0.5f), Vec3(1, 0, 0));
    // The lengths 1 and 3 average to 2. Any direction at right angles to x would do, so only x is
    // checked.
    const Vec3 halfway = Slerp(Vec3(1, 0, 0), Vec3(-3, 0, 0), 0.5f);
    EXPECT_NEAR(Length(halfway), 2, 1e-5f);
    EXPECT_NEAR(halfway.x, 0, 1e-5f);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershooting) {
    // The starting speed would carry the value far past 10 within the first step if it were not
    // held back.
    float value = 0, velocity = 400;
    for (int i = 0; i < 60; ++i)
        ASSERT_LE(value = SmoothDamp(value, 10, velocity, 0.2f, 1 / 30.f), 10);
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(Scalar, LerpArrivesExactlyAtItsEndAndRoundsLevelsHalfToEven) {
    // 0.1 + (0.7 - 0.1) is not 0.7 in floats; a move that must end on a compass point needs the end itself.
    const std::pair<float, float> ends[] = {{0.1f, 0.7f}, {123.456f, 180}, {350, 270}, {-1e-7f, 359.99f}};
    for (auto [from, to] : ends) {
        EXPECT_EQ(Lerp(from, to, 1), to) << from;
        // A fraction above 1 must be clamped, not extrapolated.
        EXPECT_EQ(Lerp(from, to, 1.7f), to) << from;
        EXPECT_EQ(Lerp(Vec3(from), Vec3(to), 1), Vec3(to)) << from;
    }
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Scalar, ATurnHeldWithinARangeStopsAtTheLimitOnTheSideItTurnsTowards) {
    struct Case {
        float pre, turn, min, max, expected;
    };
    // A range runs upwards from min to max, through 0 when min is the larger: 330 to 30 spans 60
    // degrees. Turning from 3 by -6 gives -3 and must stop at 2; wrapped to 357 and clamped as a
    // plain number it would land on 62.
    const Case cases[] = {
        {5, -10, 330, 30, 355}, {335, -10, 330, 30, 330}, {25, 10, 330, 30, 30},
        {61, -2, 60, 120, 60},  {100, 5, 60, 120, 105},   {3, -6, 2, 62, 2},
        {60, 6, 2, 62, 62},     {357, 10, 330, 30, 7},    {40, 0, 60, 120, 40},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AdjustAngle(c.pre, c.turn, c.min, c.max), c.expected) << c.pre << " by " << c.turn;
}

TEST(Curve, IsExactlyFlatBeyondItsKeys) {
    const Curve curve = Curve::Linear(1, 0.1f, 3, 0.7f);
    EXPECT_EQ(curve.Evaluate(0), 0.1f);
    EXPECT_EQ(curve.Evaluate(3), 0.7f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.25f);
}

TEST(Color, ParsesTextAndConvertsToHsvAndBack) {
    // Each short digit is doubled, and a fourth pair is the alpha.
    EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xff8800));
    EXPECT_EQ(Color::Parse("#11223300"), Color::Hex(0x112233, 0));
    for (const char* bad : {"", "#", "#12345", "#gggggg", "112233"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;

    const Vec3 hsv = Color::Hex(0x3a98fc).Hsv();
    EXPECT_EQ(Color::FromHsv(hsv.x, hsv.y, hsv.z).ToHex(), "#3A98FC");
    // A brightness above 1 is kept, not clamped.
    EXPECT_EQ(Color::FromHsv(0, 0, 1.5f).r, 1.5f);
}

TEST(Bounds, CountsItsBoundaryAsInside) {
    const Bounds flat{{0, 0, 0}, {2, 2, 0}};
    EXPECT_TRUE(flat.Intersects({{2, 2, 0}, {3, 3, 0}}));
    // The distance is in units of length, not multiples of the direction, which would give 4/9.
    // The ray grazes the edge at x = 2 of a box without depth.
    EXPECT_EQ(flat.Raycast({{2, 1, -4}, {0, 0, 9}}), 4);
    EXPECT_FALSE(flat.Raycast({{2, 1, -4}, {0, 0, -1}}));
}

}  // namespace
}  // namespace plinth
