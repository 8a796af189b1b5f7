/*
 * Checks the conversion between Cartesian and spherical coordinates in both directions, and how
 * the limits act on radius, polar angle and elevation. The limits test works on one object
 * throughout, so each expectation starts from the state that the line before it left.
 */
#include "framework/util/SphericalCoordinates.h"

#include "framework/util/VectorExt.h"

#include <gtest/gtest.h>

namespace plinth {

using enum SphericalCoordinates::AxisConfiguration;

TEST(SphericalCoordinates, ConvertsBackInEveryQuadrant) {
    for (const Vec3& v : {Vec3(3, 4, 5), Vec3(-3, 1, 5), Vec3(-3, -2, -5), Vec3(3, 0, -5), Vec3(0, 1, -2)}) {
        EXPECT_TRUE(EqualsApproximately(SphericalCoordinates(v, XBASE, {}).ToCartesian(), v, 1e-4f));
        // ZBASE swaps the roles of x and z, so the same vector comes back with the two exchanged.
        EXPECT_TRUE(EqualsApproximately(SphericalCoordinates(v, ZBASE, {}).ToCartesian(), {v.z, v.y, v.x}, 1e-4f));
    }
}

TEST(SphericalCoordinates, KeepsWithinItsLimits) {
    SphericalCoordinates orbit({50, 0, 0}, XBASE,
                               {.minRadius = 10, .maxRadius = 100, .minPolar = 1, .maxPolar = 3, .bounceLength = 5});
    // The lower bound is minRadius less bounceLength, 10 - 5 = 5. The ratio below spans 5 to 100
    // too: 5 + 0.5 * 95 = 52.5.
    EXPECT_EQ(orbit.SetRadius(2).Radius(), 5);
    EXPECT_EQ(orbit.TranslateRadius(200).Radius(), 100);
    EXPECT_EQ(orbit.SetRadiusByRatio(0.5f).Radius(), 52.5f);
    // Looping takes off the width of the range, 3 - 1 = 2, so 3.5 becomes 1.5; without it the
    // angle stops at 3.
    EXPECT_EQ(orbit.SetPolarAngle(3.5f).Polar(), 1.5f);
    orbit.loopPolar = false;
    EXPECT_EQ(orbit.SetPolarAngle(3.5f).Polar(), 3);

    orbit.SetMinElevation(0.5f);
    // A new limit leaves the stored elevation alone until the next rotation, even one by zero.
    EXPECT_EQ(orbit.Elevation(), 0);
    EXPECT_EQ(orbit.Rotate(0, 0).Elevation(), 0.5f);
}

TEST(SphericalCoordinates, FarAndZeroOffsetsHaveAnElevation) {
    EXPECT_FLOAT_EQ(SphericalCoordinates({1, 500, 0}, XBASE, {.maxRadius = 20}).Elevation(), Pi / 2);
    EXPECT_EQ(SphericalCoordinates({0, 0, 0}, XBASE, {}).Elevation(), 0);
}

}  // namespace plinth
