/*
 * Checks the ground code on a small made-up world whose height follows one slope, so a test can
 * work out an expected height from x alone as 2 + x / 10. The fixture holds the ground object and
 * its assets; a test that needs land builds TerrainTiles first, because decals and town buildings
 * then take their heights from it. Results are read back through raycasts, mesh vertices and
 * renderer states. The hull and grouping tests need no scene and work on plain values.
 */
#include "danji/core/GroundQueries.h"
#include "danji/core/catalogue/GroundAssets.h"
#include "danji/environment/ground/GroundDecals.h"
#include "danji/environment/ground/LandFill.h"
#include "danji/environment/ground/TerrainTiles.h"
#include "danji/environment/surroundings/AreaBuildingSet.h"
#include "data/records/DanjiData.h"
#include "engine/geometry/Triangulation.h"
#include "engine/render/DecalProjector.h"
#include "framework/util/DanjiLayer.h"
#include "tests/support/EngineTest.h"

namespace plinth::danji {
namespace {

using testing::ElementsAre;

/// Land that is 2 m high at the origin and rises by a tenth towards the east.
class Ground : public EngineTest {
protected:
    // The scale of 0.01 and the half turn undo the form of the tile data, which is in centimetres
    // with x and z negated.
    Ground() {
        ground.SetLocalScale(Vec3(0.01f));
        ground.SetLocalEulerAngles({0, 180, 0});

        assets.GISExtendMapMaterial = std::make_shared<Material>();
        assets.DecalGrassMaterials.fill(std::make_shared<Material>());
        assets.DefaultDecalTemplate = Spawn(R"({"DecalProjector": {"layers": [16]}})");
    }

    // The tile's own name tells tiles apart, while the mesh sits on a child that must be called
    // GISTransformName. With radius 100, the corner (1, 1) is stored as (-10000, 1200, -10000),
    // and under the ground object it ends up at (100, 12, 100).
    static Ref<SceneObject> Tile(std::string name, float radius, float east = 0) {
        std::vector<Vec3> corners;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec2 point = corner * radius + Vec2(east, 0);
            corners.push_back(FromXZ(-point, 2 + point.x / 10) * 100.f);
        }
        SceneObject& tile = SceneObject::Create(std::move(name));
        SceneObject::Create(std::string(TerrainTiles::GISTransformName), tile)
            .AddComponent<MeshRenderer>(std::make_shared<Mesh>(corners, Indices{0, 1, 2, 2, 1, 3}), MaterialPtr());
        return tile;
    }

    /// One wall, 10 m wide and high, facing south.
    static DanjiAroundBuildingsData Wall(float x, DanjiAroundMeta meta = {}) {
        return {.meta = meta, .Coordinates = {{x - 5, 0, 0}, {x - 5, 10, 0}, {x + 5, 0, 0}}};
    }

    SceneObject& ground = SceneObject::Create("Ground");
    GroundAssets assets;
};

TEST_F(Ground, TilesAreToldApartByNameAndKnowTheirNeighbours) {
    TerrainTiles terrain(ground, std::array{Tile("1_Far", 900), Tile("1_Near", 300, 50), Tile("1", 100)}, assets);
    const Material& own = *terrain.FindGISRenderer(GISType::Normal)->SharedMaterial();
    const MeshRenderer& near = *terrain.FindGISRenderer(GISType::Near);

    // Offsets are the shift between tile centres over a tile's own width. The near tile lies 50 m
    // east, which gives 50 / 200 = 0.25 here and 50 / 600, to four decimals, for the near tile
    // below. The rate is the ratio of widths, 600 / 200 = 3.
    EXPECT_FLOAT_EQ(own.GetFloat("_OutsideUVOffsetX"), 0.25);
    EXPECT_FLOAT_EQ(own.GetFloat("_OutsideUVRateY"), 3);
    EXPECT_FLOAT_EQ(near.SharedMaterial()->GetFloat("_InsideUVOffsetX"), 0.0833);
    // The maximum covers the extended ground too: the far tile's east edge reaches 2 + 900 / 10 =
    // 92, while this tile ends at 12.
    EXPECT_NEAR(own.GetFloat("_MaxHeight"), 92, 1e-3);
    EXPECT_EQ(own.GetTexture()->Pixels().Pixel(0, 0), (Color{0, 1, 0}));

    // Ends on false so that switching off is also checked after the tiles have been on.
    for (const bool on : {false, true, false}) {
        terrain.SetActiveExtendGround(on);
        terrain.EnableExtendGroundColliders(on);
        EXPECT_EQ(near.Enabled(), on);
        // At x = 800 there is only the far tile, so a hit shows that its collider is on. The next
        // check at x = 10 has to hold in both states, as the inner tile stays solid.
        EXPECT_EQ(bool(Physics::Raycast(RayFromAbove({800, 0, 0}))), on);
        EXPECT_NEAR(RaycastToGround({10, 0, 0}).point.y, 3, 1e-3);
    }

    terrain.Lower(0.1f);
    EXPECT_NEAR(RaycastToGround({10, 0, 0}).point.y, 2.9, 1e-3);
}

TEST_F(Ground, MissingTilesAreSkipped) {
    // The tile keeps a valid name but its mesh child does not, so it must be passed over just like
    // the empty object.
    const Ref<SceneObject> misnamed = Tile("1_Near", 300);
    misnamed->Child(0).SetName("Other");
    TerrainTiles terrain(ground, std::array{Ref(SceneObject::Create("Empty")), Tile("1", 100), misnamed}, assets);
    terrain.SetActiveExtendGround(true);
    terrain.EnableExtendGroundColliders(true);
    terrain.Lower(1);

    EXPECT_FALSE(terrain.FindGISRenderer(GISType::Near));
    // Without a near tile there is nothing to blend with outside, so the keyword must stay off.
    EXPECT_FALSE(terrain.FindGISRenderer(GISType::Normal)->SharedMaterial()->HasKeyword("_OUTSIDE"));
}

TEST_F(Ground, RoadsLieOnTheSlopeWithNorthUpAndOneSeasonShown) {
    const TerrainTiles terrain(ground, std::array{Tile("1", 100)}, assets);
    // The four numbers are width, depth and a centre with both signs flipped: 40 by 20 m around
    // (-10, 20).
    GroundDecals decals(ground, {40, 20, 10, -20}, nullptr, assets, Seasons::봄);
    int projections = 0;
    decals.projected.Add([&] { ++projections; });
    // The season changes before the first frame, so the spring choice must leave no visible decal
    // and cause no second projection.
    decals.ChangeSeaseon(Seasons::가을);
    RunFrames(2);

    const auto shown = ground.Require("EnvDecals").GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->Object().Name(), "Decal_Grass_Fall");
    EXPECT_EQ(projections, 1);

    const Mesh& mesh = *shown[0]->mesh;
    // Without this, an empty mesh would pass the loop below unchecked.
    ASSERT_GT(mesh.VertexCount(), 0);
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        // Recovers the world position from the UV, with u growing east and v north. UV (0, 0)
        // belongs at (-10, 20) + (-20, -10) = (-30, 10), where the land is at -1.
        const Vec2 wanted = Vec2(-10, 20) + (mesh.Uvs()[i] - 0.5f) * Vec2(40, 20);
        const Vec3 point = shown[0]->Object().TransformPoint(mesh.Positions()[i]);
        EXPECT_LT(Distance(point, FromXZ(wanted, 2 + wanted.x / 10)), 0.02);
    }
}

TEST(LandFill, ReachesAMetreBeyondEachCorner) {
    const std::vector<Vec2> hull =
        LandFillHull(std::vector<Vec3>{{5, 3, 5}, {-5, 3, -5}, {0, 3, 0}, {5, 3, -5}, {-5, 3, 5}});
    EXPECT_EQ(hull.size(), 4);
    // A corner moves 1 m along its diagonal, so 5 becomes 5 + 0.7071 on both axes. The negative
    // sign also pins the direction in which the hull runs.
    EXPECT_NEAR(SignedArea(hull), -4 * 5.7071 * 5.7071, 0.01);

    EXPECT_TRUE(LandFillHull({}).empty());
    // Points on one line enclose no area and give no hull.
    EXPECT_TRUE(LandFillHull(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).empty());
}

TEST_F(Ground, TownBuildingsFollowTheLandAndKeepALevelRoof) {
    const TerrainTiles terrain(ground, std::array{Tile("1", 100)}, assets);
    std::array buildings{Wall(15), Wall(500)};
    // A fourth point completes no triangle, so it must be dropped: six heights are expected below,
    // not seven.
    buildings[0].Coordinates.push_back({0, 0, 0});

    std::vector<float> heights;
    for (const Polygon& building : AdjustFloorCoordinates(buildings, LayerMask::Of(DanjiLayer::Land))) {
        for (const Vec3& point : building)
            heights.push_back(point.y);
    }
    // Floor points take the land under them, 3 at x = 10 and 4 at x = 20. The roof is 10 above the
    // highest of these, hence 14. The wall at 500 is off the tile and keeps its heights.
    EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(1e-3), {3.f, 14.f, 4.f, 0.f, 10.f, 0.f}));
}

TEST(MergeGroups, JoinBuildingsByCellUpToTheVertexLimit) {
    MergeGroups groups(100);
    // Cells come from division that truncates towards zero: -50 falls in cell 0 and -150 in cell
    // -1. The first and third buildings fill a group to exactly 65535 vertices, so the later 3
    // open group 1. A building of 65536 stays alone, and one without vertices makes no group.
    const std::pair<float, std::size_t> buildings[] = {{-50, 3}, {-150, 3}, {50, 65532}, {0, 65536}, {0, 3}, {300, 0}};
    for (const auto& [x, vertices] : buildings)
        groups.Add(Polygon(vertices, {x, 0, 120}));

    std::vector<std::string> made;
    for (const BuildingGroup& group : std::move(groups).Take())
        made.push_back(fmt::format("{} {}", group.name, group.points.size()));
    EXPECT_THAT(made, ElementsAre("[AreaBuilding]_NotCombine 65536", "[AreaBuilding]_Combine (0, 1)_0 65535",
                                  "[AreaBuilding]_Combine (0, 1)_1 3", "[AreaBuilding]_Combine (-1, 1)_0 3"));
}

TEST_F(Ground, NeighboursGetTheirOwnBuildingsAndCullingUndoesOnlyItself) {
    // Id 9 matches no building. It is skipped within the second entry, and the first entry, which
    // has nothing else, yields no neighbour.
    const DanjiAroundData arounds{
        .buildings = {Wall(-200), Wall(20, {.bd_id = 1, .type = "hs"}), Wall(40, {.bd_id = 2, .type = "hs"}),
                      Wall(60, {.bd_id = 3, .type = "hs"})},
        .danjis = {{.areaDanjiName = "없음", .buildingIds = {9}}, {.areaDanjiName = "이웃", .buildingIds = {1, 9, 2}}}};
    SceneObject& town = SceneObject::Create("Town");
    AreaBuildingSet set(town, arounds, nullptr);

    ASSERT_EQ(set.Neighbours().size(), 1);
    const MeshRenderer& neighbour = *set.Neighbours()[0].renderer;
    EXPECT_EQ(neighbour.Object().Name(), "[AreaDanji:이웃]");
    // Spans buildings 1 (15 to 25) and 2 (35 to 45); building 3 is in no list and stays out.
    EXPECT_EQ(neighbour.WorldBounds(), (Bounds{{15, 0, 0}, {45, 10, 0}}));

    MeshRenderer& plain = town.Require<MeshRenderer>("[AreaBuilding]_Combine (-2, 0)_0");
    // Switched off from outside, so ending the culling must not switch it on again.
    plain.SetEnabled(false);
    for (const bool culling : {true, false}) {
        // The box touches the neighbour only between x = 44 and 45, yet the ray at x = 17 must
        // miss as well: renderer and collider go for the neighbour as a whole.
        set.Cull(culling ? std::optional(Bounds{{44, 0, 0}, {50, 1, 1}}) : std::nullopt);
        EXPECT_EQ(neighbour.Enabled(), !culling);
        EXPECT_EQ(bool(Physics::Raycast({{17, 1, -9}, axis::Forward})), !culling);
        EXPECT_FALSE(plain.Enabled());
    }
}

}  // namespace
}  // namespace plinth::danji
