/*
 * Checks which objects the culling system hides, the detail it gives trees and the shadows it
 * turns off. The fixture sets up one wall as an occluder, and its helpers place unit boxes and
 * register them either as plain renderers or as trees. Tick then runs one update for a camera
 * state with a fixed eye, and the tests read the flags left on the objects. An update handles a
 * limited batch of entries, so a result may need more than one Tick.
 */
#include "danji/environment/DanjiCullingSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "tests/support/EngineTest.h"

namespace plinth::danji {
namespace {

using enum DanjiCameraState;

/// The eye is at the origin and looks along +z. A wall hides all that is more than 20 m to its left.
class Culling : public EngineTest {
protected:
    Culling() { Spawn(R"({"layer": 14, "position": [-20, 0, 0], "scale": [1, 100, 100], "BoxCollider": {}})"); }

    Renderer& Thing(Vec3 top) {
        SceneObject& object = Spawn(R"({"MeshRenderer": {"mesh": "#box"}, "LodGroup": {}})");
        // Lowers the unit box by half its height, so that the given point is the middle of its top
        // face.
        object.SetPosition(top + axis::Down / 2.f);
        return object.Require<Renderer>();
    }

    Renderer& Add(Vec3 top, CullingRule rule = {}) {
        Renderer& renderer = Thing(top);
        culling.AddRenderer(renderer, rule);
        return renderer;
    }

    LodGroup& Plant(Vec3 top) {
        Renderer& renderer = Thing(top);
        LodGroup& group = renderer.Object().Require<LodGroup>();
        culling.AddTree(group, renderer);
        return group;
    }

    void Tick(DanjiCameraState state) { culling.UpdateCulling({state, {}, axis::Forward}); }

    const Vec3 open{0, 0, 12}, behindWall{-40, 0, 0};
    DanjiCullingSystem culling;
};

TEST_F(Culling, HidesWhatIsBlockedOrTooFar) {
    const struct {
        Renderer& renderer;
        bool inComplexView, inDongView;
    } cases[] = {
        {Add(open), true, true},
        {Add(behindWall), false, false},
        {Add(behindWall, {.dongViewIgnore = true}), false, true},
        {Add(open, {.visibleDistance = 10}), false, true},
        {Add(behindWall, {.visibleDistance = 10, .forceVisibleDistance = 40}), true, false},
    };

    Tick(DanjiView);
    for (const auto& each : cases)
        EXPECT_EQ(each.renderer.Enabled(), each.inComplexView) << &each - cases;
    Tick(DongView);
    for (const auto& each : cases)
        EXPECT_EQ(each.renderer.Enabled(), each.inDongView) << &each - cases;
}

TEST_F(Culling, AnOccluderIsNotHiddenByWhatLiesWithinItsOwnFrontFace) {
    // This box spans z 10 to 14 and its top is at y 2. The line from the eye to (0, 2, 12) is at y
    // = 2 * 11 / 12 = 1.83 when z is 11, right where the small box below has its centre.
    Renderer& building =
        Spawn(R"({"layer": 14, "position": [0, 0, 12], "scale": [4, 4, 4], "MeshRenderer": {"mesh": "#box"},
                                   "BoxCollider": {}})")
            .Require<Renderer>();
    culling.AddRenderer(building, {});
    // Around the way from the eye to its top, just within its own front face.
    Spawn(R"({"layer": 14, "position": [0, 1.83, 11], "scale": [0.5, 0.5, 0.5], "BoxCollider": {}})");

    for (DanjiCameraState state : {DanjiView, DongView}) {
        Tick(state);
        EXPECT_TRUE(building.Enabled());
    }
}

TEST_F(Culling, GoesOnBatchByBatchPastDestroyedEntries) {
    DestroyImmediate(Plant(open).Object());
    // Destroyed entries must be passed over without being touched, yet they still use up the first
    // batch. The live box is entry 201, so the first Tick leaves it as it was and the second one
    // hides it.
    for (int i = 0; i < 200; ++i)
        DestroyImmediate(Add(open).Object());
    const Renderer& inSecondBatch = Add(behindWall);

    Tick(DanjiView);
    EXPECT_TRUE(inSecondBatch.Enabled());
    Tick(DanjiView);
    EXPECT_FALSE(inSecondBatch.Enabled());
}

TEST_F(Culling, ChoosesTheDetailOfTreesAndFindsThoseOutsideAWindow) {
    // The distances lie on either side of the limits: 29 and 31 for the window list, 500 and 501
    // for the detail. The last tree is near but 63 degrees off the view's direction.
    const LodGroup* trees[] = {&Plant({0, 0, 29}), &Plant({0, 0, 500}), &Plant({0, 0, 501}),
                               &Plant(behindWall), &Plant({0, 0, 31}),  &Plant({10, 0, 5})};
    const auto levels = [&](DanjiCameraState state) {
        Tick(state);
        return std::array{trees[0]->forcedLevel, trees[1]->forcedLevel, trees[2]->forcedLevel, trees[3]->forcedLevel};
    };

    EXPECT_EQ(levels(DanjiView), (std::array{0, 1, 2, 3}));
    Service<PlinthQualitySetting>().TreeOptimize = true;
    // TreeOptimize moves every tree one level further down.
    EXPECT_EQ(levels(DanjiView), (std::array{1, 2, 3, 4}));
    EXPECT_TRUE(culling.VisibleTreePositions().empty());

    EXPECT_EQ(levels(WindowView), (std::array{-1, -1, -1, 4}));
    ASSERT_EQ(culling.VisibleTreePositions().size(), 1);
    // Of six trees one remains: the others are too far, blocked or off to the side. The position
    // reported is the top, not the object's own, which is half a metre lower.
    EXPECT_EQ(culling.VisibleTreePositions()[0], Vec3(0, 0, 29));
}

TEST_F(Culling, StopsShadowsThatFallInABuildingsShadowAnyway) {
    // 10 m past the wall's north end at z = 50. The line from the eye would meet the wall's plane
    // only near z = 58.5, so the box is not blocked from view and loses just its shadow.
    const Vec3 northOfWall(-20, 0, 60);
    const Renderer &sunlit = Add(open), &shaded = Add(northOfWall);
    const Renderer& shadedTree = Plant(northOfWall).Object().Require<Renderer>();

    Tick(DanjiView);
    EXPECT_EQ(sunlit.shadowMode, ShadowMode::On);
    EXPECT_EQ(shaded.shadowMode, ShadowMode::Off);
    EXPECT_EQ(shadedTree.shadowMode, ShadowMode::Off);
}

}  // namespace
}  // namespace plinth::danji
