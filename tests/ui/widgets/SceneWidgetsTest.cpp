/*
 * Checks the geometry and motion of scene widgets. The sector mesh and the zoom arithmetic are
 * plain values tested without an engine; the picture and the followers are spawned from JSON and
 * run over frames. The expected numbers follow from the sizes, scales and positions set in each
 * test, so changing one of these means working the result out again.
 */
#include "engine/EngineComponents.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"
#include "ui/UiComponents.h"
#include "ui/widgets/CircularSectorMeshRenderer.h"
#include "ui/widgets/Followers.h"
#include "ui/widgets/PinchZoom.h"
#include "ui/widgets/UIZoomAndPanner.h"

namespace plinth {
namespace {

class SceneWidgets : public EngineTest {
protected:
    SceneWidgets() {
        RegisterEngineComponents();
        RegisterUiComponents();
    }

    // Fingers are numbered by their place in the list, so a finger must keep its place from one
    // phase to the next.
    void Touch(TouchPhase phase, std::initializer_list<Vec2> positions) {
        int finger = 0;
        for (const Vec2& position : positions)
            Service<Input>().Post(TouchEvent{finger++, phase, position});
        RunFrames();
    }
};

TEST(CircularSector, FacesUpEitherWayRoundAndCutsItsLastSegment) {
    // Segments span 5 degrees: 180 gives 36, and 182 needs a 37th of just 2 degrees. A negative
    // angle turns the other way with the same count rule, so -90 gives 18.
    for (const auto& [degree, segments] : {std::pair{180.f, 36u}, {182, 37}, {-90, 18}}) {
        const Mesh mesh = CircularSector{.degree = degree}.Build();
        EXPECT_EQ(mesh.VertexCount(), 2 * segments + 1);
        EXPECT_NEAR(mesh.Normals().back().y, 1, 1e-3f) << degree;
        // The last point lies at the exact angle on a radius of 10. For 182 degrees an uncut last
        // segment would run on to 185.
        EXPECT_NEAR(mesh.Positions().back().z, 10 * std::sin(degree * Deg2Rad), 1e-3f) << degree;
    }
    // No angle and no interval both give a mesh without triangles; a zero interval would otherwise
    // allow no finite number of segments.
    EXPECT_EQ(CircularSector{.degree = 0}.Build().TriangleCount(), 0u);
    EXPECT_EQ(CircularSector{.intervalDegree = 0}.Build().TriangleCount(), 0u);
}

TEST(PinchZoom, AStepCutByALimitHoldsThePictureAndAnyOtherLeansTowardsThePointer) {
    constexpr Vec2 Screen{1000, 1000}, Right{900, 500}, Middle{500, 500};
    struct Case {
        float zoom;
        Vec2 pointer;
        bool zoomed;
        float scale;
    };
    // The step is added to a scale of 2 and kept within 1 to 4. 2 + 1 = 3 fits, and 2 - 1 = 1
    // lands on the limit and still counts; 2 + 3 = 5 is cut to 4 and 2 - 2 = 0 to 1, and both
    // report false.
    const Case cases[] = {
        {1, Right, true, 3}, {-1, Right, true, 1}, {3, Right, false, 4}, {-2, Right, false, 1}, {1, Middle, true, 3},
    };
    for (const auto& [zoom, pointer, zoomed, scale] : cases) {
        PinchZoom picture{2, {0, 0}};
        EXPECT_EQ(picture.Zoom(zoom, 1, 4, pointer, Screen), zoomed) << zoom;
        EXPECT_EQ(picture.scale, scale) << zoom;
        // With the pointer right of the middle, zooming in shifts the picture left and zooming out
        // shifts it right. A cut step or a pointer in the middle leaves it in place.
        const float towards = pointer == Middle || !zoomed ? 0 : zoom > 0 ? -1 : 1;
        EXPECT_EQ(glm::sign(picture.position.x), towards) << zoom;
        EXPECT_EQ(picture.position.y, 0) << zoom;
    }
}

TEST(PinchZoom, APanGoesNoFurtherThanThePictureOverhangsTheScreen) {
    constexpr Vec2 Screen{1000, 500};
    // The limit to either side is the screen size times (scale - 1) / 2. At scale 2 on 1000 by 500
    // that is 500 and 250, at scale 3 it is 1000 across, and at scale 1 there is no room at all.
    const std::tuple<float, Vec2, Vec2> cases[] = {
        {1, {300, 300}, {0, 0}},
        {2, {300, -100}, {300, -100}},
        {2, {900, 900}, {500, 250}},
        {3, {-2000, 0}, {-1000, 0}},
    };
    for (auto [scale, pan, at] : cases) {
        PinchZoom picture{scale, {0, 0}};
        picture.Pan(pan, Screen);
        EXPECT_EQ(picture.position, at) << scale << " by " << pan.x << ", " << pan.y;
    }
}

TEST_F(SceneWidgets, APictureMovesOnlyAsFarAsItIsEnlarged) {
    using enum TouchPhase;
    SceneObject& picture = Spawn(R"({"RectTransform": {"size": [540, 960]}, "UIZoomAndPanner": {"target": "."}})");
    const auto dragRight = [&] {
        Touch(Began, {{10, 480}});
        Touch(Moved, {{530, 480}});
        Touch(Ended, {{530, 480}});
        return picture.Require<RectTransform>().AnchoredPosition().x;
    };
    EXPECT_EQ(dragRight(), 0);

    // The fingers part from 100 to 370 pixels, and these 270 more raise the scale from 1 to 2.5.
    // Their midpoint stays at x = 270, the middle of the picture, so the pinch itself does not
    // shift it.
    Touch(Began, {{220, 480}, {320, 480}});
    Touch(Moved, {{85, 480}, {455, 480}});
    Touch(Ended, {{85, 480}, {455, 480}});
    EXPECT_NEAR(picture.LocalScale().x, 2.5f, 1e-4f);
    // The drag covers 520 pixels but is held at the overhang, 540 * (2.5 - 1) / 2 = 405.
    EXPECT_NEAR(dragRight(), 405, 0.1f);

    picture.Require<UIZoomAndPanner>().Reset();
    EXPECT_EQ(dragRight(), 0);
}

TEST_F(SceneWidgets, FollowersTakeOnlyWhatTheyAreAskedFor) {
    SceneObject& scene = Spawn(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "Camera": {}},
        {"name": "Target", "position": [0, 5, 0]},
        {"name": "Lift", "position": [1, 2, 3], "FollowTransform": {"Target": "../Target", "FollowX": false, "FollowZ": false}},
        {"name": "Sign", "position": [10, 0, -10], "LookAtCamera": {"RotateOffset": [0, 180, 0]}},
        {"name": "Beacon", "FollowTargetObjectUI": {}}]})");
    scene.Require<FollowTargetObjectUI>("Beacon").SetTarget(scene.Require<Camera>("Eye"), scene.Require("Target"));
    RunFrames(2);
    // FollowX and FollowZ are off, so just the height 5 is taken from the target.
    EXPECT_EQ(scene.Require("Lift").Position(), Vec3(1, 5, 3));
    // The camera lies in the -x direction from the sign, and the offset of 180 degrees turns it to
    // face +x.
    EXPECT_NEAR(scene.Require("Sign").Forward().x, 1, 1e-4f);
    // The target is 5 above the camera's axis at a distance of 10, a slope of 0.5. Half the screen
    // height, 480, matches a slope of tan 30°, so the point lies 480 * 0.5 / tan 30° above the
    // middle, at about 895.7.
    EXPECT_NEAR(scene.Require("Beacon").Position().y, 480 + 240 / std::tan(30 * Deg2Rad), 0.1f);
}

}  // namespace
}  // namespace plinth
