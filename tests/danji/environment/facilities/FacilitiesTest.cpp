/*
 * Checks how facilities are placed on the land and how they react to the camera. Records go
 * through Build, which makes GroundFacilities from the buildings and then generates the other
 * facilities from their points or outlines. Heights come from raycasts onto a sloped land that a
 * test lays beforehand if it needs one. Later calls pass a camera state:
 * OnChangeFacilityByCameraState switches what a state shows, and Follow adds what depends on the
 * camera's position.
 */
#include "danji/DanjiComponents.h"
#include "danji/core/Messages.h"
#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/facilities/GroundFacilities.h"
#include "danji/environment/facilities/GroundPlacement.h"
#include "danji/environment/facilities/kinds/DanjiFacilityTreeEntity.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/scene/Scenes.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "tests/support/EngineTest.h"
#include "ui/UiComponents.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;

// The solid and the dithered look are separate children, and the dithered one starts inactive. The
// component finds them by these names.
constexpr const char* Plant = R"({
    "DanjiFacilityTreeEntity": {"lodGroup": "Levels", "ditherRenderer": "Dither"},
    "children": [
        {"name": "Levels", "LodGroup": {"levels": [{"renderers": ["."]}]}, "MeshRenderer": {"mesh": "#box"}},
        {"name": "Dither", "active": false, "MeshRenderer": {"mesh": "#box"}}]})";

DanjiFacilityData Points(std::string name, Polygon points) {
    return {.name = std::move(name), .coordinatesType = "MULTIPOINT", .Coordinates = std::move(points)};
}

// The box stands on y = 0 whatever the height of center: WithY replaces its y by half the size, so
// a size of 10 spans 0 to 10. Corners are written out triangle by triangle, as the record has no
// index list.
DanjiFacilityData Annex(std::string name, Vec3 center, Vec3 size, std::optional<DanjiFacilityMeta> meta = {}) {
    const Mesh box = BoxMesh(size);
    DanjiFacilityData record{.name = std::move(name), .meta = meta};
    for (const std::uint32_t index : box.Triangles())
        record.Coordinates.push_back(box.Positions()[index] + WithY(center, size.y / 2));
    return record;
}

/// Closed, as the service sends it.
DanjiFacilityData Area(std::string name, Polygon outline) {
    outline.push_back(outline.front());
    return {.name = std::move(name), .coordinatesType = "POLYGON", .Coordinates = std::move(outline)};
}

class Facilities : public EngineTest {
protected:
    Facilities() {
        // Components have to be registered before the templates below are read, because the
        // templates name them.
        RegisterUiComponents();
        RegisterDanjiComponents();
        source.files = {{"Oak.json", Plant}, {"Elm.json", Plant}, {"Ramp.json", "{}"}};
        // Odds are weights, matched to the templates by position: 3 to 1 makes three plants in
        // four an Oak.
        assets.TreeOptimizeTemplates = {{source.Template("Oak.json"), source.Template("Elm.json")}, {3, 1}};
        assets.BasementParkingTemplate = source.Template("Ramp.json");
    }

    /// Rises by one metre in ten towards +x.
    void LayLand(float heightAtOrigin = 0) {
        // The land is a single triangle that narrows towards +z. At z = 0 it reaches only to about
        // 66 m on either side, so points further out have no ground. The corners run clockwise
        // seen from above.
        const auto at = [=](float x, float z) { return Vec3(x, heightAtOrigin + x / 10, z); };
        SceneObject& land = SceneObject::Create("Land");
        land.SetLayer(DanjiLayer::Land);
        land.AddComponent<MeshCollider>(
            std::make_shared<Mesh>(Mesh::FromTriangleList({at(-100, -100), at(0, 200), at(100, -100)})));
    }

    void AddBlock(DanjiLayer layer, Vec3 center, Vec3 size) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetLayer(layer);
        block.AddComponent<BoxCollider>(Bounds::FromCenter(center, size));
    }

    void Build(const std::vector<DanjiFacilityData>& records, const std::vector<DanjiFacilityData>& buildings = {}) {
        // Buildings are handed over first, in the constructor; the other records follow in a
        // separate call.
        facilities.emplace(ground, buildings, FacilityContext{assets, culling});
        facilities->GenerateFacilities(records, {assets, culling});
    }

    // The geometry hangs on the first child of the named object, not on the object itself.
    Bounds BoundsOf(std::string_view path) { return ground.Require(path).Child(0).Require<Renderer>().WorldBounds(); }

    MemorySource source;
    FacilityAssets assets;
    DanjiCullingSystem culling;
    SceneObject& ground = SceneObject::Create("Ground");
    // Placed 100 m back and looking along +z, so a larger z is further away and anything below
    // -100 is behind it.
    Camera& camera = Spawn(R"({"position": [0, 20, -100], "Camera": {}})").Require<Camera>();
    // Declared last and therefore destroyed first, while the assets, culling system and ground are
    // still there.
    std::optional<GroundFacilities> facilities;
};

TEST_F(Facilities, APointOnAnotherSurfaceOrOnNoneTakesItsNeighboursHeight) {
    LayLand();
    AddBlock(DanjiLayer::AreaBuilding, {0, 0, 0}, {2, 40, 2});
    // The first and fourth points hit the block, which is not land, and the fifth lies beyond the
    // land's edge.
    Polygon points{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 0, 0}, {500, 0, 0}, {30, 0, 0}};

    CalculateRaycastedCoordinate(points, Anomalies::TakeNeighbour);
    // The first point has no predecessor and takes the next height, 1. The fourth takes 2 from the
    // point before it, and the fifth takes the same 2, passed on through the fourth.
    const float expected[] = {1, 1, 2, 2, 2, 3};
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].y, expected[i], 1e-3f) << i;
}

TEST_F(Facilities, KnownKindsAreNumberedAndPlantsFollowTheirOdds) {
    LayLand();
    Build({Points("나무", Polygon(400, {10, 0, 0})), Points("조형물", {}), Points("벤치", {}), Points("나무", {})});

    // Numbers run across kinds and count only the known ones: 조형물 gets none, so the bench is 1 and
    // the second plant record 2.
    EXPECT_TRUE(ground.FindChild("FacilityRoot/벤치_1") && ground.FindChild("FacilityRoot/나무_2"));
    const auto plants = ground.Require("나무_0").Children();
    ASSERT_EQ(plants.size(), 400);
    // Three quarters of 400 is 300. The choice is random with a standard deviation of about 8.7,
    // so 35 leaves four of these on either side.
    EXPECT_NEAR(std::ranges::count(plants, "Oak(Clone)", [](auto& plant) { return plant->Name(); }), 300, 35);
    // The land is at 1 for x = 10, and plants stand 0.3 above it.
    EXPECT_NEAR(plants[0]->Position().y, 1.3f, 1e-3f);
}

TEST_F(Facilities, BadTemplateListsFailOnlyTheirOwnFacility) {
    // There are two templates but three odds, with the whole weight on the one that has no
    // template.
    assets.TreeOptimizeTemplates.odds = {0, 0, 1};
    assets.ParkingTemplates.assign(4, assets.BasementParkingTemplate);
    Service<PlinthQualitySetting>().Car = false;
    const DanjiFacilityData carPark{.name = "지상주차장",
                                    .coordinatesType = "POLYGON",
                                    .Coordinates = {{0, 0, 0}, {20, 0, 0}, {20, 0, 6}, {0, 0, 6}, {0, 0, 0}}};
    Build({Points("나무", {{}}), carPark, Points("지하주차장입구", {{}})});

    // Three records give two errors, and the entrance, last in the list, is still built and
    // scaled.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_FALSE(ground.Require("나무_0").ActiveSelf());
    EXPECT_NEAR(ground.Require("Ramp(Clone)").LocalScale().x, 6.5f / 7.5f, 1e-5f);
}

TEST_F(Facilities, APlaygroundAndAPondArePaintedAcrossWhatTheirEdgesSpan) {
    LayLand();
    // The model's offset of (3, 1, 2) is there to be replaced: below it must sit at the centre of
    // its parent, with only 0.02 left on z.
    assets.PlayGroundTemplate = Spawn(R"({"children": [{"name": "Center", "children": [
        {"name": "Model", "position": [3, 1, 2], "scale": [1, 1, 2], "MeshRenderer": {"mesh": "#box"}}]}]})");
    source.files["Paint.json"] = R"({"shader": "lit"})";
    source.files["Decal.json"] = R"({"DecalProjector": {"layers": [16], "material": "Paint.json"}})";
    assets.PlayGroundDecalTemplate = assets.WaterDecalTemplate = source.Template("Decal.json");
    // A turned L, whose box in its own axes has another middle than what it covers on the ground.
    Polygon ell;
    // In its own axes the box of this L has its middle at (15, 15). After the turn by 30 degrees
    // that point is about 5 m from the middle of the box along the world axes, so the check can
    // tell the two apart.
    for (const Vec2& corner : {Vec2(0, 0), {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}})
        ell.push_back(Euler(0, 30, 0) * FromXZ(corner));
    Build({Area("놀이터", ell), Area("연못", ell)});

    const auto paintMiddle = [&](const char* facility, const char* shape) {
        const Vec3 paint = ground.Require(facility).GetComponentInChildren<DecalProjector>()->Object().Position();
        // Compares positions on the ground plane only, as the projector may hang at another
        // height.
        return Distance(XZ(paint), XZ(ground.Require(facility).Require<Renderer>(shape).WorldBounds().Center()));
    };
    const MeshRenderer& edge = ground.Require("놀이터_0").Require<MeshRenderer>("PlayGround_Edge");
    // Two triangles per side: the L has six sides, of which the playground's edge covers five and
    // the pond's, further down, all six.
    EXPECT_EQ(edge.mesh->TriangleCount(), 2 * 5) << "the closing side stays open";
    EXPECT_EQ(edge.Object().Layer(), LayerIndex(DanjiLayer::Default));
    EXPECT_LT(paintMiddle("놀이터_0", "PlayGround_Edge"), 1e-3f);
    EXPECT_THAT(ground.Require("놀이터_0").Require("Model").LocalPosition(), Eq(Vec3(0, 0, 0.02f)));

    EXPECT_EQ(ground.Require("연못_1").Require<MeshRenderer>("Water_Edge").mesh->TriangleCount(), 2 * 6);
    EXPECT_LT(paintMiddle("연못_1", "Water_Floor"), 1e-3f);
    EXPECT_FLOAT_EQ(ground.Require("연못_1").GetComponentInChildren<DecalProjector>()->Object().LocalScale().y, 5);
}

TEST_F(Facilities, TreesAndGarageEntrancesFollowTheView) {
    Build({Points("나무", {{0, 0, 0}, {50, 0, 0}}), Points("지하주차장입구", {{31, 0, 0}}),
           Points("지하주차장입구", {{31.1f, 0, 0}})});
    // One letter per object: T for a solid tree, t for a dithered one, G for a visible entrance. A
    // tree with both looks on counts as a dash, just like a hidden one, so a wrong mix cannot pass
    // as shown.
    const auto shown = [&](DanjiCameraState state) {
        facilities->OnChangeFacilityByCameraState(state, Bounds{Vec3(-1), Vec3(1)});
        std::string marks;
        for (const auto& tree : ground.GetComponentsInChildren<DanjiFacilityTreeEntity>()) {
            const bool solid = tree->lodGroup->IsActiveAndEnabled(),
                       dithered = tree->ditherRenderer->IsActiveAndEnabled();
            marks += solid == dithered ? '-' : solid ? 'T' : 't';
        }
        for (const char* name : {"지하주차장입구_1", "지하주차장입구_2"})
            marks += ground.Require(name).ActiveSelf() ? 'G' : '-';
        return marks;
    };

    // The box ends at x = 1, so the entrance at 31 is exactly 30 beyond it and still hides in the
    // close views, while the one at 31.1 stays. DongView comes up twice to show that hidden
    // objects return.
    const std::pair<DanjiCameraState, const char*> steps[] = {
        {DongView, "ttGG"}, {WindowView, "-T-G"}, {HoDetail, "-T-G"}, {DongView, "ttGG"}, {DanjiView, "TTGG"}};
    for (const auto& [state, expected] : steps)
        EXPECT_EQ(shown(state), expected) << int(state);
}

TEST_F(Facilities, ABuildingHasItsFootOnTheLandAndALevelTop) {
    LayLand();
    DanjiFacilityData roofed = Annex("roofed", {5, 0, 0}, {10, 10, 10});
    roofed.RoofTopCoordinates = Annex("", {5, 0, 0}, {4, 2, 4}).Coordinates;
    // All its points are at one height, so there are no walls to build and the object stays
    // without children.
    const DanjiFacilityData onlyFloor{.name = "onlyFloor", .Coordinates = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}};
    // The shop is listed before the deck it stands on, so the result must not depend on the order
    // of the records.
    Build({},
          {onlyFloor, roofed, Annex("sunk", {5, 0, 20}, {10, 10, 10}, {{.floor = 0}}),
           Annex("low", {-25, 0, 0}, {10, 10, 10}), Annex("출입구", {}, Vec3(1)),
           Annex("shop", {45, 0, 0}, Vec3(4), {{.zOrder = 1}}),
           Annex("deck", {45, 0, 0}, Vec3(10), {{.allowRooftopDecal = true}}), Annex("within", {45, 0, 0}, Vec3(4))});

    // The foot is the lowest land under the building, and the top is its height above the highest.
    // The low one covers x = -30 to -20, so -3 and -2 + 10 = 8. Floor 0 leaves the top at the land
    // itself, 1. The deck's top is 5 + 10 = 15, which is where the shop with zOrder 1 starts,
    // while "within" stands on the land inside the deck.
    const std::pair<const char*, Vec2> heights[] = {
        {"roofed", {0, 11}}, {"sunk", {0, 1}}, {"low", {-3, 8}}, {"shop", {15, 19}}, {"within", {4.3f, 8.7f}}};
    for (const auto& [name, expected] : heights)
        EXPECT_LT(Distance(Vec2(BoundsOf(name).min.y, BoundsOf(name).max.y), expected), 1e-3f) << name;
    // The rooftop part is 2 high and stands on the building's top: 11 + 2 = 13.
    EXPECT_NEAR(ground.Require<Renderer>("FacilityBuilding_RoofTop").WorldBounds().max.y, 13, 1e-3f);
    EXPECT_EQ(ground.Require("onlyFloor").ChildCount(), 0);
    EXPECT_FALSE(ground.FindDescendant("출입구"));
}

TEST_F(Facilities, BuildingsInFrontOfTheSelectedOneHideUntilItIsLeft) {
    Build({}, {Annex("front", {0, 0, 20}, Vec3(4)), Annex("behind", {0, 0, 60}, Vec3(4))});
    const auto isShown = [&](const char* name) { return ground.Require(name).Child(0).Require<Renderer>().Enabled(); };

    facilities->OnChangeFacilityByCameraState(DongView, {});
    // The selected building is centred on z = 40, between the two others as seen from the camera.
    facilities->Follow(camera, DongView, Bounds::FromCenter({0, 0, 40}, Vec3(10)));
    EXPECT_FALSE(isShown("front"));
    EXPECT_TRUE(isShown("behind"));

    // The change of state alone has to bring the building back, with no further Follow.
    facilities->OnChangeFacilityByCameraState(DanjiView, {});
    EXPECT_TRUE(isShown("front"));
}

TEST_F(Facilities, ATagShowsAfterTheIntroUnlessItsPlaceIsOutOfSight) {
    // A screen at z = 50, tall and wide enough to cover the building at z = 70 from the camera,
    // but behind the one at the origin.
    AddBlock(DanjiLayer::DanjiDong, {0, 0, 50}, {400, 100, 2});
    Build({}, {Annex("open", {}, Vec3(4)), Annex("hidden", {0, 0, 70}, Vec3(4)),
               Annex("behindUs", {0, 0, -200}, Vec3(4)), Annex("unlabelled", {}, Vec3(4), {{.noLabel = true}})});
    const auto shown = [&](DanjiCameraState state) {
        // Tags learn of the state through the message, so it has to be sent before Follow updates
        // them.
        Dispatcher::Get<MessageChangeCameraState>().Dispatch(None, state);
        facilities->Follow(camera, state, {});
        std::vector<std::string> names;
        for (const auto& text : Service<Scenes>().Find("facility_tag_canvas(Clone)")->GetComponentsInChildren<Text>())
            names.push_back(text->PlainText());
        return names;
    };

    EXPECT_THAT(shown(IntroView), IsEmpty());
    EXPECT_THAT(shown(DanjiView), ElementsAre("open"));
    EXPECT_THAT(shown(DongView), IsEmpty());

    // A tag must go when its building is destroyed from elsewhere, without a call to the
    // facilities.
    DestroyImmediate(ground.Require("open"));
    EXPECT_THAT(shown(DanjiView), IsEmpty());
}

}  // namespace
}  // namespace plinth::danji
