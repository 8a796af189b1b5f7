/*
 * Checks how sun, shadows and lamps light a scene, mostly by drawing a few boxes and comparing the
 * brightness of chosen points. The shadow tests share one scene of pillar, floor and sun, and
 * change one thing between draws to see the shadow follow it. Draw counts show when a shadow map
 * is reused instead of drawn again. The lamp tests first make the sky and ground light black, so
 * that whatever light is measured comes from the lamps. One test needs no picture and calls the
 * fitting of a cascade directly.
 */
#include "engine/geometry/MeshExtensions.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/LodGroup.h"
#include "engine/render/pipeline/CascadeFit.h"
#include "tests/engine/render/PictureTest.h"

namespace plinth {
namespace {

/// A pillar on a floor, seen from above, with the sun in the west.
class Sunlight : public PictureTest {
protected:
    // The boxes and the sun are members with initializers, so they already exist when this body
    // runs. The floor casts nothing, which leaves the pillar as the only caster.
    Sunlight() {
        LookFrom({0, 16, -4});
        floor.shadowMode = ShadowMode::Off;
    }

    // Compares green with a point of open floor in the same picture, so the test holds at any sun
    // angle. The point asked about must show the floor or another lit surface, and (0, 0, 6) must
    // itself stay in the sun.
    bool IsShaded(Vec3 point) const { return At(point).g < At({0, 0, 6}).g - 0.08f; }

    // With the sun at 45 degrees the pillar, 4 high with its side at x = 1, throws a shadow from x
    // = 1 to 5, so `east` lies in the middle of it. With the sun turned round, the same holds for
    // `west`.
    const Vec3 east{3, 0, 0}, west{-3, 0, 0};
    MeshRenderer& floor = Box({0, -0.5f, 0}, {30, 1, 30}, Lit());
    MeshRenderer& pillar = Box({0, 2, 0}, {2, 4, 2}, Unlit(Red));
    Light& sun = Sun({45, 90, 0});
};

TEST_F(Sunlight, CastsAwayFromTheSunAndFollowsSunAndCaster) {
    Draw();
    EXPECT_TRUE(IsShaded(east));
    EXPECT_FALSE(IsShaded(west));

    sun.Object().SetEulerAngles({45, -90, 0});
    Draw();
    EXPECT_FALSE(IsShaded(east));
    EXPECT_TRUE(IsShaded(west));

    pillar.Object().Translate({0, 0, -3});
    Draw();
    EXPECT_FALSE(IsShaded(west));
    // The pillar now covers z from -4 to -2, and the strip of shade has moved along with it.
    EXPECT_TRUE(IsShaded(west + Vec3(0, 0, -3)));
}

// While only the sun moves, the casters are drawn from the items that they gave before; not once they change.
TEST_F(Sunlight, FollowsTheCastersWhileTheSunMoves) {
    MeshRenderer& low = Box({0, 0.5f, 0}, Vec3(1), pillar.SharedMaterial());
    // The mesh is 2 wide and 1 high, and the pillar's material is kept, so the exchange below
    // alters the casters' shape but not their material.
    low.mesh = std::make_shared<Mesh>(BoxMesh({2, 1, 2}));
    low.SetEnabled(false);
    float yaw = 90;
    const auto step = [&] {
        // Each step turns the sun by one more degree, so the shadow has to be drawn anew every
        // time, whether or not the casters changed.
        sun.Object().SetEulerAngles({45, yaw += 1, 0});
        Draw();
    };
    step();
    EXPECT_TRUE(IsShaded(east));

    pillar.SetEnabled(false);
    low.SetEnabled(true);
    step();
    EXPECT_FALSE(IsShaded(east));
    // The low box is 1 high, so its shade ends near x = 2: it covers 1.7 but no longer reaches
    // `east` at 3.
    EXPECT_TRUE(IsShaded({1.7f, 0, 0}));

    low.Object().Translate({0, 0, -3});
    step();
    EXPECT_FALSE(IsShaded({1.7f, 0, 0}));
    EXPECT_TRUE(IsShaded({1.7f, 0, -3}));
}

// A room's walls and ceiling face inwards, yet keep the sun out of it.
TEST_F(Sunlight, KeepsTheSunOutOfARoomWhoseFacesTurnInwardsMirroredOrNot) {
    // A copy, because the mesh is held by pointer and turning its faces in place would change it
    // for other users too.
    Mesh room = *pillar.mesh;
    Indices triangles = room.Triangles();
    // Exchanging two corners of a triangle reverses its winding, and so the side that counts as
    // its front.
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
    room.SetTriangles(triangles);
    pillar.mesh = std::make_shared<Mesh>(std::move(room));
    Box({0, 0.5f, 0}, Vec3(1), Lit());

    // A negative scale on one axis mirrors the room and reverses the winding once more, so both
    // cases are needed.
    for (const float side : {2.f, -2.f}) {
        pillar.Object().SetLocalScale({side, 4, 2});
        Draw();
        // The point is on top of the small box, inside the room and 3 below its ceiling.
        EXPECT_TRUE(IsShaded({0, 1, 0})) << side;
    }
}

TEST_F(Sunlight, ObeysEverySwitch) {
    pillar.shadowMode = ShadowMode::ShadowsOnly;
    Draw();
    EXPECT_TRUE(IsShaded(east));
    // The pillar is red, with little green. No such pixel may be left when it only casts, and the
    // shaded floor must stay brighter than that too.
    EXPECT_EQ(Share([](Color c) { return c.g < 0.1f; }), 0);

    // Each switch is turned off by itself and back on after the check, so each must be able to
    // remove the shadow alone.
    for (bool* flag : {&System().pipeline->shadows.enabled, &camera->shadows, &floor.receiveShadows}) {
        *flag = false;
        Draw();
        EXPECT_FALSE(IsShaded(east));
        *flag = true;
    }

    pillar.shadowMode = ShadowMode::Off;
    Draw();
    EXPECT_FALSE(IsShaded(east));
}

// Each change reaches the shadow by itself, with nothing else in the scene moving.
TEST_F(Sunlight, ShinesThroughCutOuts) {
    Material& material = *pillar.SharedMaterial();
    // Two pixels side by side: the first is solid red, the second is left as the image starts out.
    // Nearest filtering keeps them from mixing at the border.
    Image halves(2, 1);
    halves.SetPixel(0, 0, Red);
    const auto picture =
        std::make_shared<Texture>(std::move(halves), Sampling{ImageWrap::Clamp, TextureFilter::Nearest, false});
    // Sets the colour back to solid, so that only the picture decides. A horizontal scale of 0
    // with an offset of 0.75 makes the whole pillar read u = 0.75, which falls in the second
    // pixel.
    const auto showClearHalf = [&] {
        material.SetColor(Red);
        material.SetFloat("_Cutoff", 0.5f);
        material.SetTexture(property::BaseMap, picture);
        material.SetVector("_BaseMap_ST", {0, 1, 0.75f, 0});
    };
    const auto showMask = [&] {
        material.SetKeyword("_USEMASK", true);
        material.SetTexture("_MaskMap", std::make_shared<Texture>(Image::Filled(1, 1, Red)));
    };
    // The steps build on one another, so their order matters: each starts from the material that
    // the one before it left. An alpha of 0.2, for example, casts no shadow at first, but does
    // once the cut-off falls to 0.1. The last value tells whether a shadow is expected.
    const std::tuple<const char*, std::function<void()>, bool> steps[] = {
        {"holes", [&] { material.SetKeyword("_ALPHATEST_ON", true); }, true},
        {"a clear colour", [&] { material.SetColor(Red.WithAlpha(0.2f)); }, false},
        {"a lower cut-off", [&] { material.SetFloat("_Cutoff", 0.1f); }, true},
        {"the clear half of a picture", showClearHalf, false},
        {"its solid half",
         [&] {
             // Only the offset changes. The scale is still 0, so the whole pillar now reads u =
             // 0.25, the solid pixel.
             material.SetTextureOffset(property::BaseMap, {0.25f, 0});
         },
         true},
        {"that half cleared in place", [&] { picture->EditRows(0, 1).Row(0)[3] = 0; }, false},
        {"a mask that it lies within", showMask, true},
        {"a range that leaves it out",
         [&] {
             material.SetVector("_MaskRange", {0.5f, 0.9f, 0.1f, 0});
         },
         false},
    };
    for (const auto& [change, make, shaded] : steps) {
        make();
        Draw();
        EXPECT_EQ(IsShaded(east), shaded) << change;
    }
}

TEST_F(Sunlight, AShadowGoesAndComesWithTheCastersMaterial) {
    Draw();
    // The pillar's slot still points to the destroyed material, and the renderer must cast nothing
    // with it.
    pillar.SharedMaterial()->Destroy();
    Draw();
    EXPECT_FALSE(IsShaded(east));

    pillar.materials[0] = Unlit(Red);
    Draw();
    EXPECT_TRUE(IsShaded(east));
}

TEST_F(Sunlight, ASurfaceDoesNotShadeItself) {
    pillar.SetEnabled(false);
    floor.shadowMode = ShadowMode::On;
    for (const float elevation : {10.f, 45.f, 90.f}) {
        sun.Object().SetEulerAngles({elevation, 30, 0});
        // The brightness of the floor depends on the sun's height, so it is measured anew for each
        // elevation with shadows at no strength. At full strength no pixel may then be darker than
        // that by more than 0.01.
        sun.shadowStrength = 0;
        Draw();
        const float lit = At({}).g;

        sun.shadowStrength = 1;
        Draw();
        EXPECT_EQ(Share([&](Color c) { return c.g < lit - 0.01f; }), 0) << elevation;
    }
}

TEST_F(Sunlight, TheMapIsKeptWhileNothingChanges) {
    Draw();
    // Kept before the next draw, which replaces the counters.
    const auto withMap = System().Stats().drawCalls;
    camera->Object().Translate({0.05f, 0, 0});
    Draw();

    EXPECT_GT(withMap, 2);
    // One call each for floor and pillar. The small step of the camera must not cause the map to
    // be drawn again.
    EXPECT_EQ(System().Stats().drawCalls, 2);
    EXPECT_TRUE(IsShaded(east));
}

TEST_F(Sunlight, OneCascadeIsKeptWhileDetailChangesAroundAFixedShadowLevel) {
    System().pipeline->shadows.split = 0;
    LodGroup& group = SceneObject::Create("Tree").AddComponent<LodGroup>();
    // The pillar is the third level and serves as the shadow, while one of the small boxes is
    // shown. A small box, at most 0.5 above the floor, could not shade a point at x = 3.
    group.levels = {{0, {Box({}, Vec3(1), Unlit(Red))}}, {0, {Box({}, Vec3(0.5f), Unlit(Red))}}, {0, {pillar}}};
    group.forcedShadowLevel = 2;
    for (const int level : {0, 1}) {
        group.forcedLevel = level;
        Draw();
        EXPECT_TRUE(IsShaded(east));
        EXPECT_FALSE(IsShaded(west));
        // The pillar's top would be here if it were visible; it may only cast.
        EXPECT_THAT(At({0, 4, 0}), testing::Not(Shows(Red)));
    }
    // After the change from level 0 to 1 only the floor and the small box are drawn, so the map
    // was kept.
    EXPECT_EQ(System().Stats().drawCalls, 2);
}

TEST(Cascade, MovesByWholeTexels) {
    const Rect wanted{{0, 0}, {100, 60}};
    const Rect first = FitCascade({}, wanted, 1024);
    const Rect moved{{40.37f, 0}, {140.37f, 60}};
    const Rect second = FitCascade(first, moved, 1024);

    EXPECT_TRUE(second.Contains(moved.min) && second.Contains(moved.max));
    EXPECT_FLOAT_EQ(second.Width(), first.Width());
    // The shift divided by the width and multiplied by 1024 is the shift in texels. Its remainder
    // is the distance to the nearest whole number, and a fraction there would make shadow edges
    // crawl as the view moves.
    EXPECT_NEAR(std::remainder((second.min.x - first.min.x) / first.Width() * 1024, 1), 0, 1e-2);
    // The earlier fit must not be kept at any cost: a wanted area of 20 by 20 needs a much tighter
    // rectangle than the first one.
    EXPECT_LT(FitCascade(first, {{0, 0}, {20, 20}}, 1024).Width(), 30);
}

using Lighting = PictureTest;

TEST_F(Lighting, ThirtyLampsEachLightTheirOwnSpotWhateverTheirScale) {
    System().environment.skyLight = System().environment.groundLight = colors::Black;
    Box({0, 0, 0.5f}, {20, 20, 1}, Lit());
    // Six columns and five rows, 1.8 apart and centred. For i = 7 the column is 1 and the row is
    // 1, which gives (-1.5, -1) times 1.8, or (-2.7, -1.8).
    const auto spot = [](int i) { return Vec3(i % 6 - 2.5f, i / 6 - 2, 0) * 1.8f; };
    for (int i = 0; i < 30; ++i) {
        Light& lamp = SceneObject::Create("Lamp").AddComponent<Light>();
        lamp.Object().SetPosition(spot(i) + axis::Back * 0.3f);
        // The tiny scale must not shrink the range, or the lamps would not even reach the wall 0.3
        // in front of them.
        lamp.Object().SetLocalScale(Vec3(0.01f));
        lamp.range = 0.9f;
    }
    Draw();

    for (int i = 0; i < 30; ++i) {
        EXPECT_GT(At(spot(i)).g, 0.5f) << i;
        // The middle between four lamps is about 1.31 from each of them, beyond the range of 0.9,
        // and so stays dark.
        EXPECT_LT(At(spot(i) + Vec3(0.9f, 0.9f, 0)).g, 0.05f) << i;
    }
}

// Each tile is drawn with only the lamps that reach it: red ones on the left and right, a green one in the middle,
// which sees five of them round it, and none at the top.
TEST_F(Lighting, EachTileTakesTheColoursOfTheLampsThatReachItAndNoOthers) {
    System().environment.skyLight = System().environment.groundLight = colors::Black;
    const Vec3 left{-3, 0, 0}, middle{0, 0, 0}, right{3, 0, 0}, top{0, 3.5f, 0};
    for (const Vec3& tile : {left, middle, right, top})
        Box(tile + Vec3(0, 0, 0.5f), {2, 2, 1}, Lit());
    const auto lamp = [](Vec3 place, Color color) {
        Light& light = SceneObject::Create("Lamp").AddComponent<Light>();
        light.Object().SetPosition(place + axis::Back * 0.3f);
        light.color = color;
        light.range = 0.9f;
    };
    lamp(left, Red);
    lamp(right, Red);
    lamp(middle, Green);
    // The blue lamps crowd the middle tile without touching the others: from x = 0.6 the right
    // tile's edge at x = 2 is 1.4 away, and the range is 0.9.
    for (const Vec3& corner : {Vec3(-0.6f, -0.6f, 0), Vec3(0.6f, -0.6f, 0), Vec3(-0.6f, 0.6f, 0), Vec3(0.6f, 0.6f, 0)})
        lamp(middle + corner, Blue);
    Draw();

    for (const Vec3& tile : {left, right}) {
        EXPECT_GT(At(tile).r, 0.5f);
        EXPECT_LT(At(tile).g + At(tile).b, 0.05f);
    }
    EXPECT_GT(At(middle).g, 0.5f);
    EXPECT_LT(At(middle).r, 0.05f);
    for (const Vec3& corner : {Vec3(-0.6f, -0.6f, 0), Vec3(0.6f, 0.6f, 0)})
        EXPECT_GT(At(middle + corner).b, 0.5f);
    EXPECT_LT(At(top).r + At(top).g + At(top).b, 0.05f);
}

/// Unit boxes at `places`, as sub-meshes of one mesh in that order.
MeshPtr BoxesAsSubMeshes(std::initializer_list<Vec3> places) {
    std::vector<CombineInstance> boxes;
    for (const Vec3& place : places)
        boxes.push_back({BuiltInAssets().Load<Mesh>("#box"), TRS(place)});
    return MeshExtensions::CombineAsSubMeshes(boxes);
}

// The sub-meshes of one moved and scaled mesh: each is lit by the lamps that reach it, and one out of sight costs
// nothing.
TEST_F(Lighting, EachSubMeshOfAPlacedMeshTakesItsOwnLampsAndIsCulledByItself) {
    System().environment.skyLight = System().environment.groundLight = colors::Black;
    SceneObject& tiles = SceneObject::Create("Tiles");
    // With a scale of 2 and this offset, the boxes at -1, 1 and 40 in the mesh land at x = -3, 1
    // and 79. The first two match the lamps below, and the last is far outside the view.
    tiles.SetPosition({-1, 0, 0.5f});
    tiles.SetLocalScale({2, 2, 1});
    tiles.AddComponent<MeshRenderer>(BoxesAsSubMeshes({{-1, 0, 0}, {1, 0, 0}, {40, 0, 0}}),
                                     std::vector{Lit(), Lit(), Lit()});
    const auto lamp = [](Vec3 place, Color color) {
        Light& light = SceneObject::Create("Lamp").AddComponent<Light>();
        light.Object().SetPosition(place + axis::Back * 0.3f);
        light.color = color;
        light.range = 1.2f;
    };
    const Vec3 left{-3, 0, 0}, right{1, 0, 0};
    lamp(left, Red);
    lamp(right, Green);
    Draw();

    EXPECT_GT(At(left).r, 0.5f);
    EXPECT_LT(At(left).g, 0.05f);
    EXPECT_GT(At(right).g, 0.5f);
    EXPECT_LT(At(right).r, 0.05f);

    // Without the tile far out to the side, the frame draws as much as with it.
    const DrawStats all = System().Stats();
    // The renderer keeps its three materials, and the one without a sub-mesh must draw nothing.
    // The earlier counters were copied, since the next draw changes them.
    tiles.GetComponent<MeshRenderer>()->mesh = BoxesAsSubMeshes({{-1, 0, 0}, {1, 0, 0}});
    Draw();
    EXPECT_EQ(System().Stats().triangles, all.triangles);
    EXPECT_EQ(System().Stats().drawCalls, all.drawCalls);
}

TEST_F(Lighting, EmissionNeedsItsKeywordAndHazeSwallowsTheDistance) {
    const MaterialPtr material = Lit(colors::Black);
    material->SetColor("_EmissionColor", Green);
    Box({}, Vec3(2), material);
    Box({1500, 0, 4000}, Vec3(500), material);
    System().environment.hazeHalfDistance = 300;
    Draw();
    EXPECT_THAT(At({}), Shows(colors::Black));
    // At more than 13 times the half distance nothing of the box's own colour is left, while the
    // near box is still plain black.
    EXPECT_THAT(At({1500, 0, 4000}), Shows(System().environment.horizon));

    material->SetKeyword("_EMISSION", true);
    Draw();
    EXPECT_THAT(At({}), Shows(Green));
}

TEST_F(Lighting, SmoothSurfacesCatchTheSun) {
    // The sun shines along the z axis, straight at the wall. Its reflection comes back at the
    // middle of the view and misses the camera towards the corners.
    Sun({0, 0, 0});
    // A black base colour leaves the highlight as the main source of brightness.
    const MaterialPtr material = Lit(colors::Black);
    material->SetKeyword("_SPECULAR", true);
    Box({}, {20, 20, 1}, material);
    Draw();

    EXPECT_GT(At({}).g, At({5, 5, 0}).g + 0.3f);
}

}  // namespace
}  // namespace plinth
