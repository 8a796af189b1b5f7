#include "modelhouse/viewers/WindowViewCameraController.h"

#include "modelhouse/ModelhouseComponents.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

TEST(WindowViewCamera, StopsAtTheLimitOnTheSideItTurnsTowards) {
    struct Case {
        float pre, turn, min, max, expected;
    };
    const Case cases[] = {
        {5, -10, 330, 30, 355}, {335, -10, 330, 30, 330}, {25, 10, 330, 30, 30},
        {61, -2, 60, 120, 60},  {100, 5, 60, 120, 105},   {3, -6, 2, 62, 2},
        {60, 6, 2, 62, 62},     {357, 10, 330, 30, 7},    {40, 0, 60, 120, 40},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AdjustAngle(c.pre, c.turn, c.min, c.max), c.expected) << c.pre << " by " << c.turn;
}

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
    EXPECT_FLOAT_EQ(camera.Limit(), 45);

    camera.OnDrag({100, 70});
    EXPECT_NEAR(camera.Object().EulerAngles().y, 360 - 100 * 2 / 30.f, 1e-3);
    EXPECT_NEAR(camera.Object().EulerAngles().x, 5, 1e-4);
    for (int i = 0; i < 20; ++i)
        camera.OnDrag({100, 0});
    EXPECT_NEAR(camera.Object().EulerAngles().y, 315, 1e-3);
    for (int i = 0; i < 40; ++i)
        camera.OnDrag({-100, 0});
    EXPECT_NEAR(camera.Object().EulerAngles().y, 45, 1e-3);
}

}  // namespace
}  // namespace plinth::modelhouse
