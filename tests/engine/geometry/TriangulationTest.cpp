/*
 * Checks triangulation by area: a result that covers its outline once, facing up, sums to exactly
 * the outline's area. Inputs include duplicate points, collinear points and outlines in either
 * direction.
 */
#include "engine/geometry/Triangulation.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

using Points = std::vector<Vec2>;

float ClockwiseArea(const Points& points, std::span<const std::uint32_t> outline) {
    Points corners;
    for (std::uint32_t index : outline)
        corners.push_back(points.at(index));
    // The sign is turned so that a clockwise outline, the direction of faces that look up, counts
    // as positive.
    return -SignedArea(corners);
}

/// Triangles that face down count against it.
float UpwardArea(const Points& points, const Indices& triangles) {
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        area += ClockwiseArea(points, std::span(triangles).subspan(i, 3));
    return area;
}

TEST(Triangulation, DelaunayCoversDuplicateAndCollinearPointsWithAClockwiseHull) {
    const Points points{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 0}, {0, 4}, {1, 2}, {4, 4}};
    const Triangulation result = Delaunay(points);

    // Point 1 lies on an edge and points 4 and 7 repeat earlier ones, so none of them is a corner.
    // The start of the hull is left open; its direction is checked by the area.
    EXPECT_THAT(result.hull, testing::UnorderedElementsAre(0, 2, 3, 5));
    EXPECT_EQ(ClockwiseArea(points, result.hull), 16);
    EXPECT_EQ(UpwardArea(points, result.triangles), 16);
}

TEST(Triangulation, PointsWithoutAreaGiveNothing) {
    for (const Points& points : {Points{}, Points{{1, 1}, {1, 1}, {2, 2}}, Points{{0, 0}, {1, 1}, {3, 3}}}) {
        EXPECT_TRUE(Delaunay(points).hull.empty());
        EXPECT_TRUE(TriangulatePolygon(points).empty());
        EXPECT_THROW(ConvexHull(points), std::invalid_argument);
    }
    EXPECT_THROW(Delaunay(Points{{0, 0}, {1, 0}, {0, NAN}}), std::invalid_argument);
}

TEST(Triangulation, PolygonsAreFilledFacingUp) {
    // The L shape comes counter-clockwise, then clockwise with a repeated corner and a closing
    // point. The last outline runs out to (5, 0) and back, a spike that adds no area to the 2 by 2
    // square.
    const std::pair<Points, float> cases[] = {
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 3},
        {{{0, 0}, {2, 0}, {5, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
    };
    for (const auto& [outline, area] : cases)
        EXPECT_EQ(UpwardArea(outline, TriangulatePolygon(outline)), area);
}

}  // namespace
}  // namespace plinth
