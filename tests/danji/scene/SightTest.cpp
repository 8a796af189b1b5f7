/*
 * Checks when an interior blocks the view between two points. The fixture puts thin slabs across a
 * 20 m line of sight, and each slab's material name decides whether it counts as glass or wall.
 */
#include "danji/scene/WindowPoints.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/DanjiLayer.h"
#include "tests/support/EngineTest.h"

namespace plinth::danji {
namespace {

class Sight : public EngineTest {
protected:
    /// A thin slab of an interior, `z` metres along the line of sight.
    SceneObject& Put(float z, const char* materialName) {
        SceneObject& slab = Spawn(R"({"scale": [4, 4, 0.1], "MeshRenderer": {"mesh": "#box"}, "MeshCollider": {}})");
        slab.SetLayer(DanjiLayer::HoModel);
        slab.SetPosition(axis::Forward * z);
        slab.Require<MeshRenderer>().SetMaterial(std::make_shared<Material>());
        slab.Require<MeshRenderer>().SharedMaterial()->name = materialName;
        return slab;
    }

    static bool IsBlocked() { return IsHoModelWallCollided({}, axis::Forward * 20.f, 3); }
};

// Order along the line matters, not order of creation. With panes at 2 and 4 the wall at 10 is
// still reached. A third pane at 6 uses up the limit of 3, so the wall behind it no longer blocks.
TEST_F(Sight, PassesThroughPanesAndIsFreeAfterThree) {
    Put(2, "window_glass");
    EXPECT_FALSE(IsBlocked());
    Put(10, "wall_paper");
    EXPECT_TRUE(IsBlocked());
    Put(4, "window_glass");
    EXPECT_TRUE(IsBlocked());
    Put(6, "window_glass");
    EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace plinth::danji
