/*
 * Turns mouse input into touches and checks the fingers that result. The fixture replays the
 * reported phases into a map of the fingers now down, which the tests compare after feeding in
 * moves, grips and wheel steps. Step stands for a frame, and the wheel's pinch needs several of
 * them to spread, close or lift its fingers.
 */
#include "hosts/desktop/MouseFingers.h"

namespace plinth::host {
namespace {

struct Mouse : testing::Test {
    std::map<int, Vec2> down;
    MouseFingers mouse{[this](int finger, plinth_touch_phase phase, Vec2 position) {
        // Holds for every report in these tests: a finger begins only when it is up, and moves or
        // ends only when it is down.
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

    // With the two steps above this makes ten in all, after which the wheel's fingers must have
    // lifted by themselves.
    for (int frame = 0; frame < 8; frame++)
        mouse.Step();
    EXPECT_TRUE(down.empty());
}

TEST_F(Mouse, AButtonTakesOverFromTheWheelAndKeepsItsGrip) {
    mouse.Pinch(-3);
    mouse.Step();
    mouse.Press(MouseFingers::Grip::One);
    // The first grip stays in charge. The second press and its release are ignored, so one finger
    // is left and follows the pointer.
    mouse.Press(MouseFingers::Grip::Two);
    mouse.Release(MouseFingers::Grip::Two);
    mouse.Move({5, 6});
    mouse.Step();
    EXPECT_EQ(down, (std::map<int, Vec2>{{0, {5, 6}}}));

    mouse.Release(MouseFingers::Grip::One);
    mouse.Step();
    EXPECT_TRUE(down.empty());
}

TEST_F(Mouse, AHeldPinchSpreadsAsThePointerRisesAndClosesAsItFallsAboutWhereItLanded) {
    mouse.Move({200, 300});
    mouse.PressPinch();
    ASSERT_EQ(down.size(), 2u);
    const float landed = Distance(down[0], down[1]);

    // The gap changes by as much as the pointer rises, and y counts downwards: from 300 to 250
    // adds 50, from 300 to 400 takes off 100. At 2000 the gap would be negative and stops at 8.
    // The sideways moves have no effect.
    const std::pair<Vec2, float> moves[] = {{{260, 250}, landed + 50}, {{100, 400}, landed - 100}, {{0, 2000}, 8}};
    for (const auto& [to, gap] : moves) {
        mouse.Move(to);
        mouse.Step();
        ASSERT_EQ(down.size(), 2u);
        EXPECT_FLOAT_EQ(Distance(down[0], down[1]), gap) << to.y;
        EXPECT_EQ((down[0] + down[1]) / 2.f, Vec2(200, 300));
    }
    // Neither another grip nor the wheel is heard meanwhile, and the right button's release is not the pinch's.
    mouse.Press(MouseFingers::Grip::One);
    mouse.Pinch(2);
    mouse.Release(MouseFingers::Grip::Two);
    EXPECT_EQ(down.size(), 2u);
    mouse.ReleasePinch();
    EXPECT_TRUE(down.empty());
    // A wheel turn made during the held pinch is dropped and not saved up, or fingers would come
    // down again in these steps.
    for (int frame = 0; frame < 3; frame++)
        mouse.Step();
    EXPECT_TRUE(down.empty());
}

}  // namespace
}  // namespace plinth::host
