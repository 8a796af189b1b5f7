#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using Placement = EngineTest;

TEST_F(Placement, ReparentingKeepsTheWorldPoseUnderTurnedAndMirroredParents) {
    for (Vec3 scale : {Vec3(0.01f), Vec3(-0.02f, 0.01f, 0.02f), Vec3(-2, 1, -2), Vec3(3, 1, -3)}) {
        SceneObject& parent = SceneObject::Create("parent");
        parent.SetLocalPosition({5, 1, -7});
        parent.SetLocalEulerAngles({0, 37, 0});
        parent.SetLocalScale(scale);
        SceneObject& child = SceneObject::Create("child");
        child.SetLocalPosition({1, 2, 3});
        child.SetLocalEulerAngles({0, 110, 0});
        child.SetLocalScale({1, 2, 3});
        const Vec3 corner = child.TransformPoint({1, 1, 1});

        child.SetParent(parent);
        EXPECT_LT(Distance(child.TransformPoint({1, 1, 1}), corner), 1e-4f);
        EXPECT_LT(Distance(child.InverseTransformPoint(corner), Vec3(1)), 1e-4f);
        EXPECT_NEAR(child.EulerAngles().y, 110, 1e-3f);

        parent.SetLocalPosition({5, 11, -7});
        EXPECT_NEAR(child.Position().y, 12, 1e-4f);
    }
}

TEST_F(Placement, AnObjectCannotBecomeItsOwnDescendant) {
    SceneObject& parent = SceneObject::Create("parent");
    EXPECT_THROW(parent.SetParent(SceneObject::Create("child", parent)), std::invalid_argument);
}

}  // namespace
}  // namespace plinth
