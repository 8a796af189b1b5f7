/*
 * Posts raw events and runs engine frames to check how the input service spreads them out. Changes
 * that would hide one another within a frame, such as a press and its release, are delivered over
 * several frames, while typed text and keystrokes arrive together in order. Events posted between
 * frames become visible only once a frame has run.
 */
#include "engine/input/Input.h"

#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using testing::ElementsAre;

struct InputTest : EngineTest {
    Input& input = Service<Input>();
};

TEST_F(InputTest, AFlickWithinOneFrameIsSeenPhaseByPhase) {
    input.Post(TouchEvent{3, TouchPhase::Began, {10, 10}});
    input.Post(TouchEvent{3, TouchPhase::Moved, {20, 10}});
    input.Post(TouchEvent{3, TouchPhase::Moved, {40, 15}});
    input.Post(TouchEvent{3, TouchPhase::Ended, {40, 15}});

    // Both moves merge into one frame, with a delta from (10, 10) to (40, 15), which is (30, 5).
    // The left button follows the finger and is already up in the frame that reports the end.
    const std::tuple<TouchPhase, Vec2, Vec2, bool> frames[] = {
        {TouchPhase::Began, {10, 10}, {0, 0}, true},
        {TouchPhase::Moved, {40, 15}, {30, 5}, true},
        {TouchPhase::Ended, {40, 15}, {0, 0}, false},
    };
    for (const auto& [phase, position, delta, held] : frames) {
        RunFrames();
        ASSERT_EQ(input.Touches().size(), 1u);
        const Touch& touch = input.Touches()[0];
        EXPECT_EQ(touch.phase, phase);
        EXPECT_EQ(touch.deltaPosition, delta);
        EXPECT_EQ(touch.rawPosition, Vec2(10, 10));
        EXPECT_EQ(input.MousePosition(), position);
        EXPECT_EQ(input.GetMouseButton(MouseButton::Left), held);
    }
    RunFrames();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, TwoFingersLandTogetherAndAStrayEndIsIgnored) {
    // No finger 7 ever landed, so this must leave no touch behind.
    input.Post(TouchEvent{7, TouchPhase::Ended, {}});
    input.Post(TouchEvent{1, TouchPhase::Began, {1, 1}});
    input.Post(TouchEvent{0, TouchPhase::Began, {2, 2}});
    RunFrames();
    ASSERT_EQ(input.Touches().size(), 2u);
    // Touches keep the order in which they landed, not that of their ids, and the mouse follows
    // the first, finger 1.
    EXPECT_EQ(input.MousePosition(), Vec2(1, 1));

    input.Post(TouchEvent{0, TouchPhase::Moved, {5, 2}});
    RunFrames();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Moved);
}

TEST_F(InputTest, QuickKeyPressesAreAllSeen) {
    for (const bool down : {true, false, true, false})
        input.Post(KeyEvent{Key::Escape, down});

    int downs = 0, ups = 0;
    // Two presses and two releases need a frame each, so six frames leave some to spare. A service
    // that kept only the final state would count nothing.
    for (int frame = 0; frame < 6; frame++) {
        RunFrames();
        downs += input.GetButtonDown("Cancel");
        ups += input.GetKeyUp(Key::Escape);
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(InputTest, TypingKeepsItsOrderAndACommitEndsTheComposition) {
    input.Post(TextEvent{"하", true});
    RunFrames();
    EXPECT_EQ(input.Composition(), "하");

    input.Post(TextEvent{"한"});
    // The second press comes without a release in between, as when a key repeats, and still counts
    // as a keystroke of its own.
    input.Post(KeyEvent{Key::Backspace, true});
    input.Post(KeyEvent{Key::Backspace, true});
    RunFrames();
    EXPECT_EQ(input.Composition(), "");
    EXPECT_THAT(std::vector(input.Keystrokes().begin(), input.Keystrokes().end()),
                ElementsAre(Keystroke("한"), Keystroke(Key::Backspace), Keystroke(Key::Backspace)));
}

}  // namespace
}  // namespace plinth
