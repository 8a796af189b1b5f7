/*
 * Tests how a unit's walls become the edges where panels hang, and the highlight drawn around it.
 * An outline is raised into a mesh, its normals and wall feet are clustered into four facades, and
 * each facade yields an edge or nothing. Edges may then be trimmed where a neighbour covers them,
 * or given to DanjiHoPanel::On.
 */
#include "danji/buildings/units/FacadeClusters.h"

#include "danji/buildings/units/DanjiHoPanel.h"
#include "danji/buildings/units/DanjiSelectedItemFX.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr float Height = 2.8f;

/// The walls around an outline that runs counter-clockwise from above.
Mesh WallsAround(const std::vector<Vec2>& outline, float yaw = 0) {
    const Vec3 up = axis::Up * Height;
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = Euler(0, yaw, 0) * FromXZ(outline[i]);
        const Vec3 b = Euler(0, yaw, 0) * FromXZ(outline[(i + 1) % outline.size()]);
        points.insert(points.end(), {a, a + up, b, b, a + up, b + up});
    }
    return Mesh::FromTriangleList(points);
}

std::vector<Vec2> Rectangle(float width, float depth) {
    return {{0, 0}, {width, 0}, {width, depth}, {0, depth}};
}

TEST(FacadeClusters, GiveEachFacadeItsLongestStretch) {
    // Yaw turns the walls and assumedYaw is what the clustering is told, so a row where they
    // differ shows that it copes with an error of 30 degrees. A stretch of 1.5 is kept and one of
    // 1.4 dropped. In the stepped outline the east side has walls of 5 and 1, and the longer
    // counts.
    const struct {
        const char* name;
        std::vector<Vec2> outline;
        float yaw, assumedYaw;
        std::vector<float> lengths;  // West, east, north, south before the turn; 0 for none.
    } cases[] = {
        {"rectangle", Rectangle(10, 6), 0, 0, {6, 6, 10, 10}},
        {"turned", Rectangle(10, 6), 130, 130, {6, 6, 10, 10}},
        {"turned more than its facing says", Rectangle(10, 6), 30, 0, {6, 6, 10, 10}},
        {"just deep enough", Rectangle(10, 1.5f), 0, 0, {1.5f, 1.5f, 10, 10}},
        {"too shallow", Rectangle(10, 1.4f), 0, 0, {0, 0, 10, 10}},
        {"stepped", {{0, 0}, {10, 0}, {10, 5}, {7, 5}, {7, 6}, {0, 6}}, 0, 0, {6, 5, 7, 10}},
        {"no walls", {}, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& [name, outline, yaw, assumedYaw, lengths] : cases) {
        const Mesh mesh = WallsAround(outline, yaw);
        std::vector<float> found;
        // A facade without an edge counts as length 0, which keeps the four places in order. Four
        // clusters are expected even when there are no walls.
        for (const Cluster& cluster : KMeansCluster(mesh.Normals(), WallFeet(mesh), Euler(0, assumedYaw, 0)))
            found.push_back(cluster.GetEdge(mesh, 0.1f, 1).value_or(Edge{}).Length());
        EXPECT_THAT(found, Pointwise(FloatNear(1e-3f), lengths)) << name;
    }
}

TEST(FacadeClusters, ANeighbourDropsOrTrimsTheEdge) {
    const Edge edge{{0, 0, 0}, axis::Back, {8, 0, 0}, axis::Back};
    const auto coveredBetween = [&](float from, float to) {
        // The callback answers true where a point is free, so the range given is the part a
        // neighbour covers.
        return UncoveredPart(edge, axis::Back, {3, 0, 4},
                             [&](Vec3 point, Vec3) { return point.x < from || point.x > to; });
    };

    EXPECT_EQ(coveredBetween(20, 30)->Length(), 8);
    // A quarter is cut from the covered end, not the exact part: cover from 5 on moves the end
    // from 8 to 6, and cover up to 2.5 moves the start to 2.
    EXPECT_EQ(coveredBetween(5, 30)->v2.x, 6);
    EXPECT_EQ(coveredBetween(0, 2.5f)->v1.x, 2);
    // x = 4 is covered but the unit's centre at 3 is free; in the next line it is the other way
    // round. Either one drops the edge.
    EXPECT_FALSE(coveredBetween(3.5f, 30)) << "the middle of the edge";
    EXPECT_FALSE(coveredBetween(0, 3.5f)) << "the centre of the unit";
}

TEST(DanjiHoPanel, StandsOutsideEachWallAndIsReadFromThere) {
    const Mesh mesh = WallsAround(Rectangle(10, 3), 25);
    const Vec3 origin(100, 30, 0), center = origin + mesh.LocalBounds().Center();

    for (const Cluster& cluster : KMeansCluster(mesh.Normals(), WallFeet(mesh), {})) {
        // Taken at half the height, level with the centre, so the distance below is purely
        // horizontal.
        const Edge edge = cluster.GetEdge(mesh, 0.1f, Height / 2).value();
        const bool isLong = edge.Length() > 5;
        const auto panel = DanjiHoPanel::On(edge, origin, PanelKind::Unit, Height);

        // Half the unit's depth or width plus 0.1: 1.5 + 0.1 before the long walls and 5 + 0.1
        // before the short ones.
        EXPECT_NEAR(Distance(panel.Position, center), isLong ? 1.6f : 5.1f, 1e-3f);
        // Forward points into the wall, towards the unit's centre.
        EXPECT_NEAR(Angle(panel.Rotation * axis::Forward, center - panel.Position), 0, 0.1f);
        EXPECT_NEAR(panel.size.x, isLong ? 5 : 2.6f, 1e-3f);
        EXPECT_NEAR(DanjiHoPanel::On(edge, origin, PanelKind::Placeholder, Height).size.x, isLong ? 7 : 2.6f, 1e-3f);
    }
}

TEST(HighlightShape, IsWiderAndLowerThanTheUnit) {
    const Bounds bounds = Bounds::Of(HighlightShape(WallsAround(Rectangle(4, 4)).Positions()));
    // Corners move out by 0.003 along the diagonal, which is 0.003 / √2 along x at either end.
    EXPECT_NEAR(bounds.Size().x, 4 + 0.003f * std::numbers::sqrt2, 1e-5f);
    EXPECT_EQ(bounds.min.y, 0);
    EXPECT_FLOAT_EQ(bounds.max.y, Height - 0.25f);
}

}  // namespace
}  // namespace plinth::danji
