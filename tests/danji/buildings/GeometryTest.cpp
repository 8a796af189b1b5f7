/*
 * Tests the geometry made from a building's data: walls with their windows, skirt, hull, roof top,
 * living room directions and the edges that carry panels. Most tests fill a TestBuilding with
 * boxes, turn it into a Facade with Build and measure the resulting mesh. Those on living rooms
 * and bound points read the unit data directly, without building a facade. Sizes are chosen at the
 * limits where the result changes.
 */
#include "danji/buildings/geometry/DongShapes.h"
#include "danji/buildings/geometry/PanelEdges.h"
#include "danji/buildings/geometry/Walls.h"
#include "tests/danji/buildings/TestBuilding.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace testing;

/// What one surface of the walls covers: its heights, and the bays and floors of its first face.
struct Coverage {
    // Counted as quads of two triangles.
    std::size_t faces = 0;
    float bottom = 0, top = 0;
    // x counts bays across the face and y counts floors up it.
    Vec2 repeats;

    bool operator==(const Coverage&) const = default;
};

// The sub-meshes are indexed by the value of WallSurface, so the order of that enum must match the
// order in which the walls are built.
Coverage CoverageOf(const Mesh& walls, WallSurface surface) {
    const auto indices = walls.Triangles(std::size_t(surface));
    // A surface without faces gives all zeros; without this the lookup of its first and third
    // index would read past the end.
    if (indices.empty())
        return {};

    const Bounds bounds = walls.SubMeshes()[std::size_t(surface)].bounds;
    // Indices 0 and 2 of the first triangle are opposite corners of its quad, so their texture
    // coordinates differ by the full repeats. The absolute value makes the direction of the
    // texture irrelevant.
    return {indices.size() / 6, bounds.min.y, bounds.max.y,
            glm::abs(walls.Uvs()[indices[2]] - walls.Uvs()[indices[0]])};
}

TEST(Walls, GetTheirWindowsByWidthAndHeight) {
    // Height is divided into floors of 3 and rounded: 7.5 gives 3 floors and 6.1 gives 2. Windows
    // go on the two walls along x, by their width; the sides stay blank, so at a width of 2.9 all
    // four walls are blank.
    const std::tuple<Vec3, WallSurface, std::size_t, Vec2> cases[] = {
        {{2.9, 9, 8}, WallSurface::Blank, 4, {1, 3}}, {{5, 7.5, 8}, WallSurface::Narrow, 2, {1, 3}},
        {{10, 30, 8}, WallSurface::Wide, 2, {1, 10}}, {{12, 6.1, 8}, WallSurface::Wide, 2, {2, 2}},
        {{20, 9, 8}, WallSurface::Wide, 2, {3, 3}},
    };
    for (const auto& [size, surface, faces, repeats] : cases) {
        const Mesh walls = BuildWalls(TestBuilding().Add({{}, size}).Build(), false);
        EXPECT_EQ(CoverageOf(walls, surface), (Coverage{faces, 0, size.y, repeats})) << size.x;
        EXPECT_EQ(CoverageOf(walls, WallSurface::Roof).faces, 1u);
    }
}

TEST(Walls, HaveABaseOnlyNearTheGround) {
    const auto wallsOf = [](float bottom, float top) {
        return BuildWalls(TestBuilding().Add({{0, bottom, 0}, {10, top, 8}}).Build(), true);
    };

    // The base covers the lowest 12 units, 4 floors, and the ordinary wall takes the other 18 as 6
    // floors.
    EXPECT_EQ(CoverageOf(wallsOf(0, 30), WallSurface::WideBase), (Coverage{2, 0, 12, {1, 4}}));
    EXPECT_EQ(CoverageOf(wallsOf(0, 30), WallSurface::Wide), (Coverage{2, 12, 30, {1, 6}}));
    EXPECT_EQ(CoverageOf(wallsOf(0, 30), WallSurface::BlankBase).faces, 2u);
    // A building lower than the base is base all the way up, while one that starts at 30 has none.
    EXPECT_EQ(CoverageOf(wallsOf(0, 9), WallSurface::WideBase), (Coverage{2, 0, 9, {1, 3}}));
    EXPECT_EQ(CoverageOf(wallsOf(30, 36), WallSurface::Wide), (Coverage{2, 30, 36, {1, 2}}));
}

TEST(Facade, TurnsLivingRoomsByTheirPlacements) {
    TestBuilding building;
    // Four units but three directions expected: the first two look the same way, and a direction
    // is listed once.
    building.Add({{}, {10, 9, 8}}).Add({{}, {10, 9, 8}}).Add({{}, {10, 9, 8}}).Add({{}, {10, 9, 8}});
    building.units.transforms[2].FlipZ = true;
    // With an angle of -1 the direction comes from the unit's own 향, here 90 degrees, which is to
    // the right.
    building.units.transforms[3].Angle = -1;
    building.units.building.hos[3].meta.향 = 90;

    // Compares with tolerance, because turning a vector by an angle leaves rounding errors.
    const auto near = [](Vec3 wanted) { return Truly([=](Vec3 found) { return Approximately(found, wanted); }); };
    EXPECT_THAT(LivingRoomDirections(building.units, 1, {}),
                ElementsAre(near(axis::Forward), near(axis::Back), near(axis::Right)));
    // No unit has room type 2, so there is nothing to look out of.
    EXPECT_THAT(LivingRoomDirections(building.units, 2, {}), IsEmpty());
}

TEST(Facade, LooksOutOfThePlansLivingRoomWindowsMirroredAsPlaced) {
    TestBuilding building;
    building.Add({{}, {10, 9, 8}}).Add({{}, {10, 9, 8}}).Add({{}, {10, 9, 8}});
    building.units.transforms[1].FlipX = true;
    building.units.transforms[2].Angle = -1;
    // This unit looks by its 향 of 180 degrees, which is back. Turning the plan's window by it
    // would have given left instead.
    building.units.building.hos[2].meta.향 = 180;
    // A corner plan: its living room looks out to its right; a bedroom window looks forward.
    const WindowPoint windows[] = {{.Window = {0, 0, 5}, .Eye = {}},
                                   {.Window = {5, 0, 0}, .Eye = {}, .IsLivingRoom = true}};

    const auto near = [](Vec3 wanted) { return Truly([=](Vec3 found) { return Approximately(found, wanted); }); };
    EXPECT_THAT(LivingRoomDirections(building.units, 1, windows),
                ElementsAre(near(axis::Right), near(axis::Left), near(axis::Back)));
}

TEST(Facade, StandsOnTheRoundedCornersOfItsLowestUnits) {
    TestBuilding building;
    building.Add({{2.5, 1, 1.5}, {10, 31, 8}}).Add({{20, 4, 0}, {30, 31, 8}});

    // Only the lower unit counts, as the other starts at 4. Halves round to the even number, so
    // 2.5 and 1.5 both become 2, and the height is the unit's bottom of 1 plus the 0.5 passed in.
    EXPECT_THAT(BoundPointsOf(building.units.building, 0.5),
                UnorderedElementsAre(Vec3(2, 1.5, 2), Vec3(10, 1.5, 2), Vec3(10, 1.5, 8), Vec3(2, 1.5, 8)));
}

TEST(Facade, SurvivesOddData) {
    TestBuilding building;
    building.Add({{}, {10, 9, 8}});
    // No floors would mean dividing the height by 0; the floor height must still come out as 3.
    building.units.building.hos[0].meta.층갯수 = 0;
    // Ten points hold three whole triangles and one point over. With the two triangles of the top
    // that makes the 5 expected below, and the empty polygon after it adds none.
    building.dong.roomTypes[0].Coordinates[1].resize(10);
    building.dong.roomTypes[0].Coordinates.emplace_back();

    const Facade facade = building.Build();
    EXPECT_EQ(facade.floorHeight, 3);
    EXPECT_EQ(BuildWalls(facade, true).TriangleCount(), 5u);
    EXPECT_EQ(BuildTintShell(facade).TriangleCount(), 5u);

    const Facade empty = TestBuilding().Build();
    EXPECT_EQ(BuildWalls(empty, true).TriangleCount() + BuildSkirt(empty, {}).TriangleCount(), 0u);
    EXPECT_THAT(ChoosePanelEdges(empty), IsEmpty());
}

TEST(Skirt, RunsFromTheLandUpToTheLowestLevel) {
    // The land is at 0 where z is 8, at -2 where z is 0 and at -4 where z is -8.
    const auto slope = [](Vec3 point) { return (point.z - 8) / 4; };
    const Mesh skirt = BuildSkirt(TestBuilding().Add({{}, {10, 30, 8}}).Add({{10, 3, -8}, {20, 30, 8}}).Build(), slope);

    // The top is level at 0 even under the second box, which starts at 3. The bottom stops at -2
    // although the land falls further.
    EXPECT_EQ(skirt.LocalBounds(), (Bounds{{0, -2, -8}, {20, 0, 8}}));
    EXPECT_THAT(skirt.Positions(), Not(Contains(Vec3(20, -2, 0))));
    EXPECT_THAT(skirt.Normals(), Contains(axis::Back));
}

TEST(Hull, FacesOutwardsAllRound) {
    const Vec2 clockwise[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const Mesh hull = BuildHull(clockwise, 0, 60);

    // Two triangles for each of the four sides, and no top or bottom.
    ASSERT_EQ(hull.TriangleCount(), 8u);
    // The hull surrounds the origin, so an outward normal points the same way as the position it
    // belongs to.
    for (std::size_t i = 0; i < hull.VertexCount(); ++i)
        EXPECT_GT(Dot(XZ(hull.Normals()[i]), XZ(hull.Positions()[i])), 0);
}

TEST(RoofTop, IsStretchedUpwardsAndEmptyWhenFlat) {
    const Bounds box{{0, 30, 0}, {4, 33, 4}};
    // The base stays at 30 while the height grows by half, from 3 to 4.5.
    EXPECT_EQ(BuildRoofTop(TestBuilding::Walls(box)).LocalBounds(), (Bounds{box.min, {4, 34.5, 4}}));
    EXPECT_EQ(BuildRoofTop(TestBuilding::Top(box)).VertexCount(), 0u);
}

TEST(PanelEdges, AreTheHighLongBlankWallsThatFaceTheOpen) {
    const auto edgesOf = [](std::initializer_list<Bounds> boxes) {
        TestBuilding building;
        for (const Bounds& box : boxes)
            building.Add(box);

        // The x, height and length of each.
        std::vector<Vec3> found;
        // Both ends of an edge share their x here, as the blank walls of these boxes run along z;
        // v1 is enough to tell which wall it is.
        for (const PanelEdge& edge : ChoosePanelEdges(building.Build()))
            found.emplace_back(edge.v1.x, edge.v1.y, edge.Length());
        return found;
    };
    const Bounds line{{0, 0, 0}, {10, 30, 10}};

    EXPECT_THAT(edgesOf({{{}, {10, 30, 5}}}), UnorderedElementsAre(Vec3(0, 30, 5), Vec3(10, 30, 5)))
        << "short, but the longest";
    // Beside walls of 10 the walls of 5 are dropped, though they were good enough alone in the
    // case above.
    EXPECT_THAT(edgesOf({line, {{20, 0, 0}, {30, 30, 5}}}), UnorderedElementsAre(Vec3(0, 30, 10), Vec3(10, 30, 10)));
    // The gap of 0.5 between the boxes is bridged, giving one edge from 0 to 15 on each side.
    EXPECT_THAT(edgesOf({line, {{0, 0, 10.5}, {10, 30, 15}}}), UnorderedElementsAre(Vec3(0, 30, 15), Vec3(10, 30, 15)))
        << "joined";
    // The wall at x = 10 is shared by both boxes and faces nothing open, so the outer two remain.
    EXPECT_THAT(edgesOf({line, {{10, 0, 0}, {20, 30, 10}}}), UnorderedElementsAre(Vec3(0, 30, 10), Vec3(20, 30, 10)))
        << "party wall";
    // Of two boxes stacked, the upper one's top at 36 carries the edge, and the low building of 9
    // gets none.
    EXPECT_THAT(edgesOf({line, {{0, 30, 0}, {10, 36, 10}}, {{20, 0, 0}, {30, 9, 10}}}),
                UnorderedElementsAre(Vec3(0, 36, 10), Vec3(10, 36, 10)))
        << "stacked, and a third roof";
}

}  // namespace
}  // namespace plinth::danji
