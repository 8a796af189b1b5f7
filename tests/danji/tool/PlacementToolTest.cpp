/*
 * Checks the tool that fits interior models into the units of a building and lays terrain tiles
 * around it. The fixture owns one building. AddUnit gives it units with a box mesh, and Model
 * spawns interiors whose names carry a room type and a level. Tests hand the models to the
 * building or to a unit and then compare positions, colours and visibility. The terrain test works
 * on its own ground object, with tiles named after their ring.
 */
#include "danji/tool/DanjiToolDongRenderer.h"
#include "danji/tool/DanjiToolGround.h"
#include "engine/physics/Physics.h"
#include "framework/util/DanjiLayer.h"
#include "tests/danji/interior/BlockModel.h"
#include "tests/support/EngineTest.h"

namespace plinth::danji {
namespace {

using namespace testing;

constexpr Color Orange{1, 0.5f, 0};
// The window is on the model's east face with its room to the west of it, so it looks along +x.
// Its height of 450 is the middle of a level model that runs from 300 to 600.
const WindowPoint EastWindow{"", {800, 450, 300}, {700, 450, 300}, true};

class PlacementTool : public EngineTest {
protected:
    /// Its box is 6 m wide, 8 m deep and 2.9 m high for each level, and stands on (13, 20, 34).
    DanjiToolHoRenderer& AddUnit(int roomTypeId, int levels, std::string number = "101호") {
        DanjiHoData data{.meta = {.호 = std::move(number),
                                  .룸타입id = roomTypeId,
                                  .향 = 180,
                                  .높이 = 2.9f * float(levels),
                                  .층갯수 = levels}};
        // Level 1 of a two-level unit has its middle at 20 + 1.5 * 2.9 = 24.35, a height that
        // several tests below expect.
        const Mesh box = Block({10, 20, 30}, {16, 20 + data.meta.높이, 38});
        // Coordinates holds three points for each triangle, with no index list, so shared corners
        // are written out again.
        for (const std::uint32_t index : box.Triangles())
            data.Coordinates.push_back(box.Positions()[index]);

        auto& ho = SceneObject::Create("Unit", dong.Object()).AddComponent<DanjiToolHoRenderer>();
        // The data has to be set before the mesh is generated, since the mesh is made from its
        // coordinates.
        ho.SetData(7, data);
        ho.GenerateMesh(std::make_shared<Material>());
        // Room type 12 is the one with a colour, so tests about colours use units of that type.
        ho.ColorByRoomType[12] = Orange;
        dong.Hos.emplace_back(ho);
        return ho;
    }

    // A base of 300 gives a model drawn one storey up, as the upper level of a duplex is.
    static SceneObject& Model(std::string name, float base = 0) {
        return BlockModel()
            .Add("wall_paper", {Block({0, base, 0}, {800, base + 300, 600})})
            .Spawn(std::move(name), {EastWindow});
    }

    // Makes a square slab with its top at height 0 under a child named "Land". The 4 by 4 picture
    // can be recognised by its size later on.
    static SceneObject& Tile(std::string name, Vec2 middle, float radius) {
        const auto material = std::make_shared<Material>();
        material->SetTexture(property::BaseMap, std::make_shared<Texture>(Image(4, 4)));
        SceneObject& tile = SceneObject::Create(std::move(name));
        const auto mesh = std::make_shared<Mesh>(Block(FromXZ(middle - radius, -1), FromXZ(middle + radius, 0)));
        SceneObject::Create("Land", tile).AddComponent<MeshRenderer>(mesh, material);
        return tile;
    }

    static Color ColorOf(SceneObject& model) {
        return model.Require<MeshRenderer>("LOD/Level3/Mesh").SharedMaterial()->GetColor();
    }

    // Created after the EngineTest base is set up, because C++ constructs a base class before the
    // members.
    DanjiToolDongRenderer& dong = SceneObject::Create("Building").AddComponent<DanjiToolDongRenderer>();
};

// The model for type 123 shares its first digits with type 12 and must not be taken for it. The
// unit with an empty number gets no models, so two are left, in the order given: level 1 first.
TEST_F(PlacementTool, FitsADuplexLevelByLevelAndFollowsItsPlacements) {
    DanjiToolHoRenderer& duplex = AddUnit(12, 2);
    AddUnit(12, 2, "");
    dong.LoadHoModelTemplates(
        std::vector<Ref<SceneObject>>{Model("123_Level0"), Model("12_Level1", 300), Model("12_Level0")});

    const std::vector<Ref<SceneObject>> models = dong.GetHoModels();
    ASSERT_EQ(models.size(), 2);
    EXPECT_FALSE(duplex.HasEmptyHoModelMesh());
    // Each level is fitted to 2.8 of its 2.9 m storey: 21.45 - 1.4 = 20.05 below and 24.35 + 1.4 =
    // 25.75 above. Turned by 90 degrees, the model's 800 by 600 fills 8 m along z and 6 m along x.
    EXPECT_LT(Distance(duplex.GetHoModelingBounds(0).min, Vec3(10, 20.05f, 30)), 1e-3);
    EXPECT_LT(Distance(duplex.GetHoModelingBounds(1).max, Vec3(16, 25.75f, 38)), 1e-3);
    EXPECT_LT(Distance(duplex.HoModelVertexToWorld(EastWindow.Window, 1), Vec3(13, 24.35f, 30)), 1e-3);

    // The window is 4 m from the middle. Half scale makes that 2, the flip turns it to the west,
    // so x is 13 - 2 = 11, and the offset takes z from 34 to 35.
    duplex.SetTransformData({.Scale = 0.5f, .OffsetZ = 1, .Angle = 0, .FlipX = true}, 1);
    const Vec3 drawn = FinestDetail(*models[0]).Object().TransformPoint(EastWindow.Window);
    EXPECT_LT(Distance(drawn, Vec3(11, 24.35f, 35)), 1e-3);
    // The drawn mesh and HoModelVertexToWorld must agree, or points worked out from a model would
    // not lie on it.
    EXPECT_LT(Distance(drawn, duplex.HoModelVertexToWorld(EastWindow.Window, 1)), 1e-3);
    // Scale acts on the ground plan alone, so the height is still 2.8.
    EXPECT_NEAR(FinestDetail(*models[0]).WorldBounds().Size().y, 2.8, 1e-3);

    // Fitted models stay hidden until they are asked for, level by level.
    EXPECT_FALSE(models[0]->IsLive() || models[1]->IsLive());
    duplex.ShowModels(true, 1);
    EXPECT_TRUE(models[0]->IsLive() && !models[1]->IsLive());
}

// Two models for three units: the first two units get one each and the last goes without. The unit
// without listings is painted in its type's colour, and the one with a listing white.
TEST_F(PlacementTool, DealsEachUnitItsOwnCopyAndColoursIt) {
    AddUnit(12, 1);
    AddUnit(12, 1).SetItemData({ItemData{}});
    const DanjiToolHoRenderer& last = AddUnit(12, 1);
    std::vector<Ref<SceneObject>> models{Model("123_Level0"), Model("12_Level0"), Model("12_Level0")};
    // A copy is needed, because SetHoModels takes the models it uses out of the list and leaves
    // the one that fits no unit.
    const auto given = models;
    FinestDetail(*given[2]).SharedMaterial()->SetColor(colors::Black);

    dong.SetHoModels(models);
    EXPECT_THAT(models, ElementsAre(given[0]));
    EXPECT_FALSE(last.HasHoModel());
    EXPECT_EQ(ColorOf(*given[1]), Orange);
    EXPECT_EQ(ColorOf(*given[2]), colors::White);

    // The model's own black must have been remembered when white was put over it.
    dong.Hos[1]->ApplyLook(ModelLook::Own);
    EXPECT_EQ(ColorOf(*given[2]), colors::Black);
}

// The unit has levels 0 and 1, so names for level 2 and level -1 are both turned away.
TEST_F(PlacementTool, IgnoresALevelThatIsNotThereAndReplacesOneGivenTwice) {
    DanjiToolHoRenderer& duplex = AddUnit(5, 2);
    duplex.SetHoModel(Model("5_Level2"));
    duplex.SetHoModel(Model("5_Level-1"));
    EXPECT_FALSE(duplex.HasHoModel());

    SceneObject &first = Model("5_Level1"), &second = Model("5_Level1");
    duplex.SetHoModelForTool(first);
    duplex.SetHoModel(second);
    // Three placements for two levels are accepted, and the surplus one does no harm.
    duplex.SetTransformDataSet(std::vector<DanjiHoTransformData>(3));
    duplex.Show(true);
    // The second model for level 1 pushes out the first. Level 0 has still been given nothing, so
    // the unit reports an empty mesh.
    EXPECT_TRUE(!first.IsLive() && second.IsLive() && duplex.HasEmptyHoModelMesh());
    EXPECT_NEAR(second.Position().y, 24.35, 1e-3);
}

// Four points starting at index 10 are two columns of two, which make one quad of two triangles. A
// single column has nothing to join to.
TEST_F(PlacementTool, JoinsColumnsOfPointsIntoAWall) {
    EXPECT_THAT(DanjiToolDongRenderer::GetSideTriangles(4, 10), ElementsAre(10, 13, 11, 10, 12, 13));
    EXPECT_THAT(DanjiToolDongRenderer::GetSideTriangles(2, 0), IsEmpty());
}

TEST_F(PlacementTool, KeepsItsBuildingsRecordsAndTellsWhereItStands) {
    const DanjiBuildingData building{.meta = {.동 = "101동"}};
    const DanjiHoTransformData placements[] = {{.ho_id = 3}};
    dong.SetData(42, building, placements);
    EXPECT_EQ(dong.Id, 42);
    // The address is compared, not the contents: the record is not copied, so the caller's
    // building has to outlive its use here.
    EXPECT_EQ(dong.BuildingData, &building);
    EXPECT_EQ(dong.HoTransformDatas.size(), 1u);
    // There is no centre to tell before the building has a mesh.
    EXPECT_FALSE(dong.Center());

    dong.Object().AddComponent<MeshRenderer>(std::make_shared<Mesh>(Block({0, 0, 0}, {2, 4, 6})), nullptr);
    dong.Begin();
    EXPECT_EQ(dong.Center(), Vec3(1, 2, 3));
    EXPECT_TRUE(dong.Object().TryGet<MeshCollider>());

    // Each axis is measured by itself: (0.09, -0.09, 0) is longer than 0.1 as a whole and still
    // near. A shift equal to the limit is not near.
    const std::tuple<Vec3, float, bool> nearness[] = {
        {{0.09f, -0.09f, 0}, 0.1f, true}, {{0.25f, 0, 0}, 0.25f, false}, {{0, 0, -0.2f}, 0.1f, false}};
    for (const auto& [shift, epsilon, near] : nearness)
        EXPECT_EQ(DanjiToolDongRenderer::IsNearByZero(Vec3(5, 5, 5), Vec3(5) + shift, epsilon), near);
}

TEST_F(PlacementTool, LaysTheTerrainRingsAroundEachOther) {
    auto& ground = SceneObject::Create("Ground").AddComponent<DanjiToolGround>();
    ground.GISTransformName = "Land";
    ground.GISExtendMapMaterial = std::make_shared<Material>("terrain");
    const Ref<SceneObject> own = Tile("1", {30, 0}, 100), near = Tile("1_Near", {0, 0}, 300),
                           far = Tile("1_Far", {0, -60}, 900);
    const auto materialOf = [](const Ref<SceneObject>& tile) {
        return tile->Require<MeshRenderer>("Land").SharedMaterial();
    };

    ground.GISMapMaterial = std::make_shared<Material>("terrain");
    // The tiles come in mixed order, so their rings must be told from their names.
    ground.Initialize({far, own, near}, {.widthMeter = 400}, nullptr);
    EXPECT_EQ(ground.DecalData.widthMeter, 400);
    // The own tile was made around x 30 and ends up around x -30. With a radius of 100 it then
    // covers -130 to 70.
    EXPECT_LT(Distance(ground.GroundBounds().Center(), Vec3(-30, -0.5f, 0)), 1e-3);
    // The own tile has a ring around it and the far one a ring within it, which decides the
    // keyword each gets.
    EXPECT_THAT(materialOf(own)->Keywords(), ElementsAre("_OUTSIDE"));
    EXPECT_THAT(materialOf(far)->Keywords(), ElementsAre("_INSIDE"));
    // Measured against the near tile's width of 600, the own tile's 30 is 0.05 and the far tile's
    // 60 is 0.1. The rate is the far radius over the near one, 900 / 300.
    EXPECT_NEAR(materialOf(near)->GetFloat("_InsideUVOffsetX"), 0.05, 1e-4);
    EXPECT_NEAR(materialOf(near)->GetFloat("_OutsideUVOffsetY"), 0.1, 1e-4);
    EXPECT_NEAR(materialOf(near)->GetFloat("_OutsideUVRateX"), 3, 1e-4);
    EXPECT_EQ(materialOf(near)->GetTexture("_OutsideMap")->Size(), IVec2(2048)) << "the far tile's grey stands in";
    EXPECT_EQ(materialOf(near)->GetTexture("_InsideMap")->Size(), IVec2(4));
    EXPECT_EQ(DanjiToolGround::GetCenterOf(std::vector<Vec3>{{0, 0, 0}, {2, 4, 6}}), Vec3(1, 2, 3));

    const auto isLand = [](float x) {
        return bool(Physics::Raycast({{x, 10, 0}, axis::Down}, Infinity, LayerMask::Of(DanjiLayer::Land)));
    };
    EXPECT_TRUE(isLand(800));
    ground.Begin();
    // After Begin the own tile is what counts as land: -120 lies on it and 120 does not, though
    // the near tile, 300 in radius, reaches there.
    EXPECT_TRUE(isLand(-120) && !isLand(120));

    const Ref<SceneObject> alone = Tile("2", {}, 50), kept = Tile("default", {}, 50);
    ground.ChangeFloorFromData({alone});
    // Frames are run before the old tiles are checked, which gives their removal time to happen.
    RunFrames();
    EXPECT_FALSE(own || near || far);
    // A tile without rings has nothing inside or outside to blend with.
    EXPECT_THAT(materialOf(alone)->Keywords(), IsEmpty());

    // Fetched before the change, so that the picture can be compared even if the tile is given
    // another material.
    const MaterialPtr ownLook = materialOf(kept);
    ground.ChangeFloorFromData({kept});
    EXPECT_EQ(materialOf(kept)->GetTexture(), ownLook->GetTexture()) << "a default tile keeps its picture";
    EXPECT_EQ(DanjiToolGround::FindGISTransform(kept, "Land"), kept->FindChild("Land"));
    EXPECT_FALSE(DanjiToolGround::FindGISTransform(nullptr, "Land"));
}

}  // namespace
}  // namespace plinth::danji
