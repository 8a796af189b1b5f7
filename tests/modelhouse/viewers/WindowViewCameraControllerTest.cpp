/*
 * Checks that dragging turns the window camera against the finger, keeps its pitch and stops at a
 * limit taken from the room's geometry. The room is a small scene written for the test, with round
 * numbers that make the angles easy to follow.
 */
#include "modelhouse/viewers/WindowViewCameraController.h"

#include "modelhouse/ModelhouseComponents.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

class WindowView : public EngineTest {
protected:
    WindowView() { RegisterModelhouseComponents(); }
};

TEST_F(WindowView, ADragTurnsTheOtherWayWithinTheWindowAndNeverTilts) {
    SceneObject& room = Spawn(R"({"children": [
        {"name": "WindowView", "position": [0, 0, 10], "scale": [20, 10, 1], "MeshRenderer": {"mesh": "#quad"}},
        {"name": "AdjustAngle", "children": [{"name": "Left", "position": [-10, 0, 10]}]},
        {"name": "Eye", "rotation": [5, 0, 0], "WindowViewCameraController": {}}]})");
    auto& camera = room.Require<WindowViewCameraController>("Eye");
    RunFrames();
    camera.Init({5, 0, 0}, room.Require("WindowView"));
    // The window is 20 wide and 10 away, so half its width over the distance is 1, the tangent of
    // 45 degrees. The Left mark at (-10, 0, 10) lies on the same angle.
    EXPECT_FLOAT_EQ(camera.Limit(), 45);

    camera.OnDrag({100, 70});
    // A pixel turns 2/30 of a degree, so 100 pixels give 6.67 degrees, read back as 353.33 because
    // angles wrap at 360. The 70 pixels of vertical drag leave the pitch at 5.
    EXPECT_NEAR(camera.Object().EulerAngles().y, 360 - 100 * 2 / 30.f, 1e-3);
    EXPECT_NEAR(camera.Object().EulerAngles().x, 5, 1e-4);
    for (int i = 0; i < 20; ++i)
        camera.OnDrag({100, 0});
    // Unlimited, 21 drags would come to -140 degrees; the limit holds them at -45, which reads as
    // 315. The 40 drags back would cover 267 degrees and stop at 45.
    EXPECT_NEAR(camera.Object().EulerAngles().y, 315, 1e-3);
    for (int i = 0; i < 40; ++i)
        camera.OnDrag({-100, 0});
    EXPECT_NEAR(camera.Object().EulerAngles().y, 45, 1e-3);
}

}  // namespace
}  // namespace plinth::modelhouse
