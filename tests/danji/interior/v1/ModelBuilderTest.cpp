/*
 * Checks how a level is rebuilt from a room-type model: walls, floors and roofs are reshaped,
 * while doors, sanitary ware, beds, couches and tables give way to templates. Most tests extend
 * the same room with a few named blocks, pass it through Build, and look into the groups of the
 * returned LevelParts. The blocks are in centimetres, and the expected positions can be worked out
 * from their corners. FloorPieces is tested without the fixture, since it needs nothing but a
 * mesh.
 */
#include "danji/interior/v1/ModelBuilder.h"

#include "danji/interior/v1/FloorPieces.h"
#include "tests/danji/interior/BlockModel.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace plinth::danji {
namespace {

using namespace testing;
using enum ObjectGroup;

// Compares by distance, because positions and directions come out of matrix arithmetic with small
// rounding errors.
MATCHER_P(IsAt, expected, "") {
    return Distance(arg, expected) < 0.01f;
}

// The four corners run round the sheet and the two triangles share the edge from corner 0 to
// corner 2. The floor test relies on exactly this index order.
Mesh Sheet(Vec2 min, Vec2 max, float y) {
    return {{FromXZ(min, y), {min.x, y, max.y}, FromXZ(max, y), {max.x, y, min.y}}, {0, 1, 2, 0, 2, 3}};
}

// Gives world heights, so that any offset of the renderer's object is counted. The set sorts them
// and drops repeats, which is why expectations list each height once, from low to high.
std::set<float> Heights(const MeshRenderer& renderer) {
    std::set<float> heights;
    for (const Vec3& position : renderer.mesh->Positions())
        heights.insert(renderer.Object().TransformPoint(position).y);
    return heights;
}

class ModelBuilder : public EngineTest {
protected:
    ModelBuilder() {
        // These templates share one box of 100 by 200 by 50, which gives the builder a known size
        // to scale from.
        for (auto* source :
             {&assets.DoorV1, &assets.WashTubV1, &assets.WashToiletV1, &assets.WashBasinV1, &assets.BedSmallV1,
              &assets.BedLargeV1, &assets.CouchV1, &assets.TableSmallV1, &common.DoorFloorTemplate}) {
            *source = SceneObject::Create("Template");
            SceneObject::Create("Child", *source)
                .AddComponent<MeshRenderer>(std::make_shared<Mesh>(BoxMesh({100, 200, 50})), MaterialPtr());
        }
        // A name of its own lets the table test tell which of the two templates was chosen.
        assets.TableLargeV1 = SceneObject::Create("Large");
        assets.DoorClose = std::make_shared<Material>();
    }

    /// A room 10 m square, with walls to the west and east.
    static BlockModel Room(float base = 0) {
        // The sheets come as a floor and then its ceiling, 280 higher, an order that the cutting
        // of floor pieces depends on. The walls rise 300, so the ceiling starts out below their
        // tops.
        return BlockModel()
            .Add("floor_room", {Sheet({0, 0}, {1000, 1000}, base), Sheet({0, 0}, {1000, 1000}, base + 280)})
            .Add("wall_paper",
                 {Block({-10, base, 0}, {0, base + 300, 1000}), Block({1000, base, 0}, {1010, base + 300, 1000})});
    }

    LevelParts Build(const BlockModel& model, int floor = 0, float area = 84) {
        LevelParts parts(SceneObject::Create("Level"));
        BuildFromModel(parts, model.Spawn(), {common, assets, floor, area});
        return parts;
    }

    InteriorAssets common;
    InteriorV1Assets assets;
};

// The lintel's lower edge at 210 and the parapet's top at 90 are both gone from the result, while
// the block that starts at 150 keeps its edge. The ceiling moves from 280 to the roof at 300, and
// a part with an unknown name leaves no object behind.
TEST_F(ModelBuilder, OpensWallsToTheRoofAndDropsUnknownParts) {
    const Mesh lintel = Block({0, 210, 0}, {90, 300, 10}), parapet = Block({0, 0, 0}, {90, 90, 10}),
               half = Block({0, 150, 0}, {90, 300, 10});
    LevelParts parts = Build(Room().Add("piano", {half}).Add("wall_paper", {lintel, parapet, half}));

    EXPECT_THAT(Heights(*parts.Wall()), ElementsAre(0, 150, 299, 300));
    EXPECT_THAT(Heights(parts.Pivot().Require<MeshRenderer>("Roof/floor_room")), ElementsAre(300));
    EXPECT_FALSE(parts.Pivot().FindDescendant("piano"));
}

// Sheets count in turn as floor and roof: 0 and 20 keep their heights, while 280 and 240 are both
// lifted to 300.
TEST(FloorPieces, AlternateBetweenFloorAndRoofAndMayNotBeJoined) {
    std::vector<CombineInstance> sheets;
    for (const float y : {0, 280, 20, 240})
        sheets.push_back({std::make_shared<Mesh>(Sheet({}, {1, 1}, y))});
    const MeshPtr mesh = MeshExtensions::Combine(sheets);

    std::vector<float> heights;
    for (const MeshPtr& piece : CutFloorPieces(*mesh, 300)) {
        // Each piece has its own vertices, so its indices must start from 0 again; the second
        // sheet's began at 4 in the combined mesh.
        EXPECT_THAT(piece->Triangles(), ElementsAre(0, 1, 2, 0, 2, 3));
        heights.push_back(piece->LocalBounds().min.y);
    }
    EXPECT_THAT(heights, ElementsAre(0, 300, 20, 300));
    EXPECT_EQ(CutFloorPieces(Sheet({}, {1, 1}, 5), 300).size(), 1);

    // Vertices 0 to 3 belong to the first sheet and 4 to the second, so this triangle ties two
    // sheets together and they cannot be cut apart.
    mesh->SetTriangles({2, 3, 4});
    EXPECT_THROW(CutFloorPieces(*mesh, 300), std::invalid_argument);
}

// The inner door stands at x 500 with floor on both sides. The entrance lies along z 0, where the
// room's floor ends, so it has floor on one side and gets the DoorClose material.
TEST_F(ModelBuilder, ADoorWithFloorOnOneSideOnlyStaysClosed) {
    LevelParts parts =
        Build(Room().Add("door", {Block({490, 0, 100}, {510, 300, 190}), Block({498, 0, 102}, {502, 260, 188}),
                                  Block({102, 0, -8}, {198, 260, -4}), Block({100, 0, -12}, {200, 300, 0})}));

    // The number in the name is the block's place in the part, not a count of doors: the frames
    // are blocks 0 and 3, with the leaves between them.
    SceneObject &inner = parts.Pivot().Require("door_frame_0"), &entrance = parts.Pivot().Require("door_frame_3");
    EXPECT_THAT(inner.Position(), IsAt(Vec3(500, 0, 145)));
    // The frame is 90 wide along z and 20 thick along x, so the door's own x axis must lie along
    // the world's z. Either direction will do, hence the absolute value in the next check.
    EXPECT_THAT(inner.LocalScale(), IsAt(Vec3(90, 299, 20)));
    EXPECT_THAT(glm::abs(inner.Right()), IsAt(axis::Forward));
    EXPECT_NEAR(inner.Child(0).WorldScale().z, 15.2, 1e-3);

    EXPECT_NE(inner.GetComponentInChildren<Renderer>()->SharedMaterial(), assets.DoorClose);
    EXPECT_EQ(entrance.GetComponentInChildren<Renderer>()->SharedMaterial(), assets.DoorClose);
    // The leaves are sorted by the same rule: the one at x 500 goes to openDoor, and the
    // entrance's, centred at (102 + 198) / 2 = 150, goes to the Door group.
    EXPECT_EQ(parts.openDoor->Require<MeshRenderer>("door_leaf").WorldBounds().Center().x, 500);
    EXPECT_EQ(parts.Group(Door).Require<MeshRenderer>("door_leaf").WorldBounds().Center().x, 150);
    EXPECT_EQ(parts.Group(DoorFloor).ChildCount(), 2);
}

TEST_F(ModelBuilder, ReplacesBlocksByFurnitureThatFacesTheRightWay) {
    struct Case {
        BlockModel model;
        Vec3 position, forward, scale;
    };
    // The head board is at the low x end of the mattress, so a bed made from the two must face
    // towards higher x.
    const Mesh mattress = Block({50, 20, 400}, {250, 60, 560}), head = Block({40, 0, 400}, {48, 80, 560});
    // Facing comes from how the blocks lie to each other. The toilet looks away from its raised
    // part at x 100 to 120, and the couch away from its back at x 870 to 890. The basin looks
    // towards the side where its tap is, z 4 against a middle of 20.
    const Case cases[] = {
        {Room().Add("toilet", {Block({100, 0, 0}, {170, 40, 40}), Block({100, 40, 0}, {120, 80, 40})}),
         {135, 40, 20},
         axis::Right,
         {1, 1.25f, 1}},
        {Room()
             .Add("wash_basin", {Block({0, 60, 0}, {50, 80, 40}), Block({300, 60, 0}, {350, 80, 40})})
             .Add("water_tap", {Block({23, 80, 2}, {27, 90, 6})}),
         {25, 85, 4},
         axis::Back,
         {1, 1.25f, 1}},
        {Room().Add("bed_large_frame", {head}).Add("bed_large_mattless", {mattress}),
         {100, 0, 480},
         axis::Right,
         {100, 125, 100}},
        {Room().Add("bed_small_frame", {head}).Add("bed_small_mattless", {mattress}),
         {100, 0, 480},
         axis::Right,
         {100, 125, 100}},
        {Room().Add("couch", {Block({800, 0, 400}, {890, 40, 600}), Block({870, 41, 400}, {890, 80, 600})}),
         {1000, 0, 500},
         axis::Left,
         {100, 125, 100}},
    };
    for (const Case& test : cases) {
        LevelParts parts = Build(test.model);
        // One piece is expected even in the basin case, where the second basin has no tap over it
        // and yields nothing.
        ASSERT_EQ(parts.Group(Furniture).ChildCount(), 1);
        const SceneObject& piece = parts.Group(Furniture).Child(0);
        // Beds and the couch are moved to the wall behind them: the couch's blocks end at x 890,
        // yet it is placed at the wall's face at x 1000.
        EXPECT_THAT(piece.Position(), IsAt(test.position));
        EXPECT_THAT(piece.Forward(), IsAt(test.forward));
        EXPECT_THAT(piece.LocalScale(), IsAt(test.scale));
    }
}

// The first model's wall at x 100 to 110 stands between the bed and its own wall at x 0. If it
// were noticed, the bed would stop there instead of reaching the same place as in the furniture
// test.
TEST_F(ModelBuilder, IsBlindToOtherLevelsThatStandWhereItBuilds) {
    Build(BlockModel().Add("wall_paper", {Block({100, 0, 0}, {110, 300, 1000})}));
    LevelParts parts = Build(Room()
                                 .Add("bed_large_frame", {Block({240, 0, 400}, {248, 80, 560})})
                                 .Add("bed_large_mattless", {Block({250, 20, 400}, {450, 60, 560})}));
    EXPECT_THAT(parts.Group(Furniture).Child(0).Position(), IsAt(Vec3(100, 0, 480)));
}

// Tops 300 apart count as one table, and tops 500 apart as two. The second table takes the large
// template from an area of 110 upwards, and 109.9 is still too small.
TEST_F(ModelBuilder, TablesGoByDistanceAndByTheAreaOfTheFlat) {
    const auto top = [](float x) { return Block({x, 70, 100}, {x + 80, 75, 260}); };
    EXPECT_EQ(Build(Room().Add("table", {top(100), top(400)})).Group(Furniture).ChildCount(), 1);

    const BlockModel two = Room().Add("table", {top(100), top(600)});
    EXPECT_EQ(Build(two, 0, 109.9f).Group(Furniture).Child(1).Name(), "Template");
    const SceneObject& large = Build(two, 0, 110).Group(Furniture).Child(1);
    EXPECT_EQ(large.Name(), "Large");
    // The middle of the second top is 600 + 80 / 2 = 640 and (100 + 260) / 2 = 180, put down on
    // the floor. It is longer along z, so its x axis lies that way.
    EXPECT_THAT(large.Position(), IsAt(Vec3(640, 0, 180)));
    EXPECT_THAT(glm::abs(large.Right()), IsAt(axis::Forward));
}

// The level's base is 300, so heights count from there. Both plates, though drawn at different
// heights and thicknesses, end up from 400 to 410. The body is stretched from 392 to 400 to meet
// them, while its foot stays at 300.
TEST_F(ModelBuilder, AKitchenMeetsItsCounterAndStaysOnTheFloorOfItsLevel) {
    LevelParts parts =
        Build(Room(300)
                  .Add("chest_plate", {Block({0, 380, 0}, {100, 388, 60}), Block({200, 390, 0}, {300, 396, 60})})
                  .Add("sink_basin", {Block({10, 372, 10}, {60, 392, 50})})
                  .Add("chest_body", {Block({0, 300, 0}, {100, 392, 60})}),
              1);

    const auto heights = [&](const char* part) { return Heights(parts.Group(Furniture).Require<MeshRenderer>(part)); };
    EXPECT_THAT(heights("chest_plate"), ElementsAre(400, 410));
    EXPECT_THAT(heights("sink_basin"), ElementsAre(385, 410));
    EXPECT_THAT(heights("chest_body"), ElementsAre(300, 400));
}

// One triangle has no thickness and is no box, and a sheet has no height, so none of these gives a
// size to work with. The builder must throw instead of placing something wrong.
TEST_F(ModelBuilder, RefusesWhatItCannotMeasure) {
    const Mesh spike = Mesh::FromTriangleList({{0, 0, 0}, {0, 300, 0}, {90, 0, 0}});
    const std::pair<const char*, Mesh> parts[] = {{"door", spike},
                                                  {"bath", spike},
                                                  {"couch", spike},
                                                  {"chest_plate", Sheet({}, {1, 1}, 85)},
                                                  {"bed_small_frame", spike}};
    for (const auto& [name, mesh] : parts)
        EXPECT_THROW(Build(Room().Add(name, {mesh})), std::invalid_argument) << name;

    LevelParts level(SceneObject::Create("Level"));
    // A bare object has neither the DanjiHoModelingMeta nor the detail children that Spawn adds.
    EXPECT_THROW(BuildFromModel(level, SceneObject::Create("Bare"), {common, assets}), MissingReference);
}

}  // namespace
}  // namespace plinth::danji
