#include "engine/EngineComponents.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"
#include "ui/UiComponents.h"
#include "ui/widgets/CircularSectorMeshRenderer.h"
#include "ui/widgets/Followers.h"
#include "ui/widgets/UIZoomAndPanner.h"

namespace plinth {
namespace {

class SceneWidgets : public EngineTest {
protected:
    SceneWidgets() {
        RegisterEngineComponents();
        RegisterUiComponents();
    }

    void Touch(TouchPhase phase, std::initializer_list<Vec2> positions) {
        int finger = 0;
        for (const Vec2& position : positions)
            Service<Input>().Post(TouchEvent{finger++, phase, position});
        RunFrames();
    }
};

TEST(CircularSector, FacesUpEitherWayRoundAndCutsItsLastSegment) {
    for (const auto& [degree, segments] : {std::pair{180.f, 36u}, {182, 37}, {-90, 18}}) {
        const Mesh mesh = CircularSector{.degree = degree}.Build();
        EXPECT_EQ(mesh.VertexCount(), 2 * segments + 1);
        EXPECT_NEAR(mesh.Normals().back().y, 1, 1e-3f) << degree;
        EXPECT_NEAR(mesh.Positions().back().z, 10 * std::sin(degree * Deg2Rad), 1e-3f) << degree;
    }
    EXPECT_EQ(CircularSector{.degree = 0}.Build().TriangleCount(), 0u);
    EXPECT_EQ(CircularSector{.intervalDegree = 0}.Build().TriangleCount(), 0u);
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

    Touch(Began, {{220, 480}, {320, 480}});
    Touch(Moved, {{85, 480}, {455, 480}});
    Touch(Ended, {{85, 480}, {455, 480}});
    EXPECT_NEAR(picture.LocalScale().x, 2.5f, 1e-4f);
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
    EXPECT_EQ(scene.Require("Lift").Position(), Vec3(1, 5, 3));
    EXPECT_NEAR(scene.Require("Sign").Forward().x, 1, 1e-4f);
    EXPECT_NEAR(scene.Require("Beacon").Position().y, 480 + 240 / std::tan(30 * Deg2Rad), 0.1f);
}

}  // namespace
}  // namespace plinth
