/*
 * Checks the rectangle that is fitted into a facility's outline, and the box a decal needs to
 * cover one. CalculateBound picks its method by the number of corners, so the cases are grouped by
 * that number, and the interior search is tried on turned, reversed and very fine outlines.
 * Expected values follow from plain geometry.
 */
#include "danji/environment/facilities/geometry/Footprint.h"

#include "danji/environment/facilities/geometry/LargestInteriorRectangle.h"
#include "framework/util/VectorExt.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace testing;
using Outline = std::vector<Vec2>;

// Both arms are 20 by 8, so two equally large rectangles fit, centred on (10, 4) and (4, 10).
const Outline LShape{{0, 0}, {20, 0}, {20, 8}, {8, 8}, {8, 20}, {0, 20}};

/// Closed, as the service sends it.
std::vector<Vec3> OnGround(const Outline& outline, float degrees = 0) {
    // The outline must not be empty, since its first point is repeated at the end.
    std::vector<Vec3> points;
    for (Vec2 point : outline)
        points.push_back(FromXZ(Rotate(point, degrees)));
    points.push_back(points.front());
    return points;
}

TEST(Footprint, SweepsFromCoarseToFine) {
    // Each multiple of 5 from -45 to 40 comes up once. That is enough, because a rectangle turned
    // by 90 degrees has the same sides; 45 is left out as it equals -45.
    EXPECT_THAT(LargestInteriorRectangle::SweepAngles(5),
                ElementsAre(0, -15, 30, -25, -5, 20, 40, -30, -10, 10, 15, 35, 25, 5, -20, -35, -40, -45));
}

TEST(Footprint, FillsAnArmOfAnLAtAnyTurnAndInEitherDirection) {
    for (const Outline& outline : {LShape, Outline(LShape.rbegin(), LShape.rend())}) {
        for (float degrees = 0; degrees < 360; degrees += 5) {
            const auto bound = CalculateBound(OnGround(outline, degrees));
            ASSERT_TRUE(bound) << degrees;
            EXPECT_LT(Distance(bound->size, Vec2(20, 8)), 0.01f) << degrees;

            // Turned back so that it can be compared with the arms of the unturned shape. Either
            // arm will do.
            const Vec2 centre = Rotate(bound->centre, -degrees);
            EXPECT_LT(std::min(Distance(centre, Vec2(10, 4)), Distance(centre, Vec2(4, 10))), 0.01f) << degrees;
        }
    }
}

TEST(Footprint, DependsOnTheNumberOfCorners) {
    const float root2 = std::sqrt(2.f);
    const struct {
        const char* name;
        Outline outline;
        QuadFit fit;
        // Four corners take the shorter of each pair of opposite sides, here min(12, 6) and 5,
        // around the centroid at height 16 / 9. Square and triangle get the square within a circle
        // around the centroid that touches the nearest side: radius 2 gives 2 * root2, radius 1
        // gives root2. Five corners go to the interior search, where 19 by 10 beats 20 by 9.
        Bound2D expected;
    } cases[] = {
        {"long side first", {{0, 0}, {6, 0}, {6, 20}, {0, 20}}, QuadFit::Sides, {{3, 10}, {0, 1}, {20, 6}}},
        {"shorter of opposite sides",
         {{-6, 0}, {6, 0}, {3, 4}, {-3, 4}},
         QuadFit::Sides,
         {{0, 16 / 9.f}, {1, 0}, {6, 5}}},
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, QuadFit::Square, {{2, 2}, {0, -1}, Vec2(2 * root2)}},
        {"triangle", {{-9, 0}, {9, 0}, {0, 3}}, QuadFit::Sides, {{0, 1}, {0, -1}, Vec2(root2)}},
        {"cut corner", {{0, 0}, {20, 0}, {20, 9}, {19, 10}, {0, 10}}, QuadFit::Sides, {{9.5f, 5}, {1, 0}, {19, 10}}},
    };
    for (const auto& [name, outline, fit, expected] : cases) {
        const auto bound = CalculateBound(OnGround(outline), fit);
        ASSERT_TRUE(bound) << name;
        EXPECT_LT(Distance(bound->centre, expected.centre), 1e-3f) << name;
        EXPECT_LT(Distance(bound->axis_a, expected.axis_a), 1e-3f) << name;
        EXPECT_LT(Distance(bound->size, expected.size), 1e-3f) << name;
    }
}

TEST(Footprint, CopesWithAVeryFineOutline) {
    constexpr int Points = 50'000;
    Outline circle;
    for (int i = 0; i < Points; ++i)
        circle.push_back(Rotate(Vec2(50, 0), 360.f * float(i) / Points));
    // The largest rectangle in a circle is a square of area 2 * 50 * 50 = 5000.
    EXPECT_NEAR(CalculateBound(OnGround(circle)).value().Area(), 5000, 100);
}

TEST(Footprint, IsNoneWithoutArea) {
    // The four and five points in a line reach different methods, and both must notice that there
    // is no area.
    const Outline cases[] = {
        {{1, 1}}, {{1, 1}, {5, 1}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}};
    for (const Outline& outline : cases)
        EXPECT_FALSE(CalculateBound(OnGround(outline))) << outline.size();
    EXPECT_FALSE(CalculateBound({}));
}

TEST(Footprint, ADecalCoversTheOutlineInItsOwnAxes) {
    const Vec3 points[] = {{0, 1, 0}, {6, 1, 0}, {6, 3, 10}};
    const DecalFit fit = CalculateFitSize(points, 90);
    // With a turn of 90 degrees the decal's x runs along the world's z. Both ground sides grow by
    // a twentieth, 10 to 10.5 and 6 to 6.3, while the height grows from 2 to 2.5.
    EXPECT_LT(Distance(fit.size, Vec3(10.5f, 2.5f, 6.3f)), 1e-4f);
    EXPECT_LT(Distance(fit.center, Vec3(3, 2.05f, 5)), 1e-4f);
}

}  // namespace
}  // namespace plinth::danji
