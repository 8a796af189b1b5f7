#include "hosts/desktop/MouseFingers.h"

namespace plinth::host {
namespace {

struct Mouse : testing::Test {
    std::map<int, Vec2> down;
    MouseFingers mouse{[this](int finger, plinth_touch_phase phase, Vec2 position) {
        EXPECT_EQ(down.contains(finger), phase != PLINTH_TOUCH_BEGAN);
        down[finger] = position;
        if (phase == PLINTH_TOUCH_ENDED)
            down.erase(finger);
    }};
};

TEST_F(Mouse, TheWheelSpreadsTwoFingersAroundThePointerAndLiftsThem) {
    mouse.Move({200, 300});
    mouse.Pinch(1);
    mouse.Step();
    ASSERT_EQ(down.size(), 2u);
    const float gap = Distance(down[0], down[1]);

    mouse.Step();
    EXPECT_GT(Distance(down[0], down[1]), gap);
    EXPECT_EQ((down[0] + down[1]) / 2.f, Vec2(200, 300));

    for (int frame = 0; frame < 8; frame++)
        mouse.Step();
    EXPECT_TRUE(down.empty());
}

TEST_F(Mouse, AButtonTakesOverFromTheWheelAndKeepsItsGrip) {
    mouse.Pinch(-3);
    mouse.Step();
    mouse.Press(MouseFingers::Grip::One);
    mouse.Press(MouseFingers::Grip::Two);
    mouse.Release(MouseFingers::Grip::Two);
    mouse.Move({5, 6});
    mouse.Step();
    EXPECT_EQ(down, (std::map<int, Vec2>{{0, {5, 6}}}));

    mouse.Release(MouseFingers::Grip::One);
    mouse.Step();
    EXPECT_TRUE(down.empty());
}

}  // namespace
}  // namespace plinth::host
