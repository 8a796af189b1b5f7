/*
 * Drives input from posted engine events to the handlers that a scene adds to InputManager. Frame
 * posts the events, runs the engine, updates PlinthInput and then calls the manager, in that
 * order, so that the events reach the handlers within the same call. Picker notes what it hears as
 * short words, such as "down0 " for finger 0, and a test compares the whole frame with one string.
 * A missing, extra or misplaced call shows up that way.
 */
#include "engine/assets/AssetSource.h"
#include "engine/assets/Theme.h"
#include "framework/FrameworkComponents.h"
#include "framework/input/InputManager.h"
#include "framework/input/Joystick.h"
#include "framework/input/PlinthInput.h"
#include "tests/framework/FrameworkTest.h"

namespace plinth {

namespace {

using namespace testing;
using enum TouchPhase;

/// Listens as a scene does.
struct Picker : Tracked {
    void OnDown(const Touch& touch) { Note("down", touch); }
    // Keeps the position without a note, so that a touch merely held leaves heard empty.
    void OnHeld(const Touch& touch) { positions[touch.fingerId] = touch.position; }
    void OnUp(const Touch& touch) { Note("up", touch); }
    void OnDrag(const Touch& touch) { Note("drag", touch); }
    void OnOverUI(const Touch& touch) { Note("ui", touch); }
    void Note(const char* what, const Touch& touch) { heard += fmt::format("{}{} ", what, touch.fingerId); }

    std::string heard;
    std::map<int, Vec2> positions;
};

class InputManagerTest : public FrameworkTest {
protected:
    InputManagerTest() {
        RegisterFrameworkComponents();
        Theme::Select("hestara");
        Service<Input>();
        manager.AddTouchDown(&picker, &Picker::OnDown);
        manager.AddTouch(&picker, &Picker::OnHeld);
        manager.AddTouchUp(&picker, &Picker::OnUp);
        manager.AddTouchDrag(&picker, &Picker::OnDrag);
        manager.AddTouchOverUI(&picker, &Picker::OnOverUI);
    }

    /// Runs a frame with these events, and returns what the scene heard in it.
    std::string Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            Service<Input>().Post(event);
        RunFrames();
        Service<PlinthInput>().Update();
        manager.Do();
        // Emptied on return, so that the next frame starts with nothing heard.
        return std::exchange(picker.heard, "");
    }
    std::string Finger(int id, TouchPhase phase, float x, float y) { return Frame({TouchEvent{id, phase, {x, y}}}); }

    SceneObject& SpawnCornerButton() {
        // The button covers the point (50, 50) but not (200, 50) or (300, 50), and the tests below
        // rely on that.
        SceneObject& canvas = Spawn(R"({"Canvas": {}, "children": [
            {"name": "B", "RectTransform": {"anchor": "bottomLeft", "size": 100}, "Panel": {}, "Button": {}}]})");
        Frame();
        return canvas;
    }

    InputManager manager;
    Picker picker;
};

}  // namespace

TEST_F(InputManagerTest, ThreePixelsAreADragAndTwoAreNot) {
    // A new touch is heard as an up before its down.
    EXPECT_EQ(Finger(0, Began, 200, 200), "up0 down0 ");
    EXPECT_EQ(Finger(0, Moved, 202, 200), "");
    // This move is 3 pixels from the last position, where the one before was 2 from the start.
    EXPECT_EQ(Finger(0, Moved, 205, 200), "drag0 ");
    manager.RemoveTouchDrag(&picker, &Picker::OnDrag);
    EXPECT_EQ(Finger(0, Moved, 215, 200), "");
    EXPECT_EQ(Finger(0, Ended, 215, 200), "up0 ");
}

TEST_F(InputManagerTest, AButtonKeepsItsTouchEvenIfItClosesMeanwhile) {
    SceneObject& canvas = SpawnCornerButton();
    // The scene hears nothing in the frame of the press, and in the next one only that the touch
    // is over the UI.
    EXPECT_EQ(Finger(0, Began, 50, 50), "");
    EXPECT_TRUE(manager.IsPointerOverButton());
    EXPECT_EQ(Frame(), "ui0 ");
    canvas.SetActive(false);
    // The button is inactive by now, yet the touch began on it, so the scene hears no up. A new
    // touch at the same place does reach the scene.
    EXPECT_EQ(Finger(0, Ended, 50, 50), "");
    EXPECT_EQ(Finger(0, Began, 50, 50), "up0 down0 ");
}

TEST_F(InputManagerTest, AFingerThatLeftDragsNoMore) {
    SpawnCornerButton();
    // Finger 0 is in the middle of a drag when it goes, once by ending over the button at x 50 and
    // once by being cancelled at x 200. Drag state left behind would make finger 1 drag after a
    // single pixel, which is below the limit.
    for (const auto& [leaving, x] : {std::pair{Ended, 50.f}, {Canceled, 200.f}}) {
        Finger(0, Began, 300, 50);
        Finger(0, Moved, 200, 50);
        EXPECT_EQ(Finger(0, leaving, x, 50), "");
        Finger(1, Began, 300, 300);
        EXPECT_EQ(Finger(1, Moved, 301, 300), "");
        Finger(1, Ended, 301, 300);
    }
}

TEST_F(InputManagerTest, AHandlerMayReleaseTheManager) {
    manager.AddMouseDown(MouseButton::Left, &picker, [&](const MouseParams& mouse) {
        // Assigned, not appended: this wipes what was heard earlier in the frame, and a handler
        // called after Release would add to it and fail the comparison.
        picker.heard = fmt::format("mouse at {}", mouse.Position.x);
        manager.Release(ReleaseReason::SESSION_END);
    });
    EXPECT_EQ(Finger(0, Began, 200, 200), "mouse at 200");
}

TEST_F(InputManagerTest, InjectionsLastOneFrame) {
    PlinthInput& input = Service<PlinthInput>();
    manager.buttons.down["x"].Add([&](const std::string& name) { picker.heard += name; });
    // Of two injections for one finger in the same frame the first is kept, as the x of 1 below
    // shows.
    input.Inject({.fingerId = 4, .position = {1, 1}});
    input.Inject({.fingerId = 4, .position = {2, 2}});
    input.SetButtonDown("x");

    EXPECT_EQ(Frame(), "up4 down4 x");
    EXPECT_EQ(input.GetTouch(4).position.x, 1);
    EXPECT_EQ(Frame(), "");
    // Asking for a finger that has no touch throws, so this proves that the injected one is gone.
    EXPECT_THROW(input.GetTouch(4), std::out_of_range);
}

TEST_F(InputManagerTest, ControlAndADragToTheRightPinch) {
    Instantiate(BuiltInAssets().Template("framework/MousePinch.json"));
    Frame({MouseMoveEvent{{270, 400}}, KeyEvent{Key::LeftControl, true}});
    // With Control held, the one mouse button stands for fingers 0 and 1.
    EXPECT_EQ(Frame({MouseButtonEvent{MouseButton::Left, true}}), "up0 up1 down0 down1 ");
    Frame();
    const float apart = picker.positions[1].x - picker.positions[0].x;

    EXPECT_EQ(Frame({MouseMoveEvent{{320, 400}}}), "drag0 drag0 drag1 drag1 ");
    // The mouse went 320 - 270 = 50 pixels to the right, and the gap shrinks by twice that.
    EXPECT_EQ(picker.positions[1].x - picker.positions[0].x, apart - 100);
    // Letting go of Control ends both touches while the mouse button is still down, so the
    // button's own release has nothing left to report.
    EXPECT_EQ(Frame({KeyEvent{Key::LeftControl, false}}), "up0 up1 ");
    EXPECT_EQ(Frame({MouseButtonEvent{MouseButton::Left, false}}), "");
}

TEST_F(InputManagerTest, AStickStopsAtItsRimAndSpringsBack) {
    SceneObject& sticks = Instantiate(BuiltInAssets().Template("framework/DualStickControl.json"));
    Frame();
    const SceneObject& knob = sticks.Require("LeftJoystick/Stick");
    const Vec3 rest = knob.Position();

    Finger(0, Began, rest.x, rest.y);
    // The finger goes 400 pixels up, but the knob stops at half the joystick's width from its
    // rest, and the direction keeps length 1.
    Finger(0, Moved, rest.x, rest.y + 400);
    EXPECT_EQ(sticks.Require<DualStickControl>().LeftDirection(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(knob.Position().y, rest.y + sticks.Require<RectTransform>("LeftJoystick").WorldRect().Width() / 2);

    Finger(0, Ended, rest.x, rest.y + 400);
    EXPECT_EQ(sticks.Require<DualStickControl>().LeftDirection(), Vec2(0));
    EXPECT_EQ(knob.Position(), rest);
}

}  // namespace plinth
