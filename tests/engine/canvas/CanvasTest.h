/*
 * Gives canvas tests a screen, a way to find objects by name, and touches, keys and text to act on
 * them. Input goes through Post, which runs a frame after each event, so its effects can be
 * checked as soon as the call returns. Show, or the test itself, must set screen before Get,
 * RectOf or Tap by name is used.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "tests/support/EngineTest.h"

namespace plinth {

/// A screen of the reference size, and a finger to touch it with.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Screen::Resize({1080, 1920}); }

    /// An overlay canvas around the given objects, after one frame.
    void Show(std::string_view children) {
        // Doubled braces are literal ones to fmt; the single pair takes the children.
        screen = Spawn(fmt::format(R"({{"Canvas": {{}}, "CanvasScaler": {{}}, "children": [{}]}})", children));
        RunFrames();
    }

    template <class T = RectTransform>
    T& Get(std::string_view name) {
        return screen->Require<T>(name);
    }
    Rect RectOf(std::string_view name) { return Get(name).WorldRect(); }

    void Post(InputEvent event) {
        Service<Input>().Post(std::move(event));
        RunFrames();
    }
    void Finger(TouchPhase phase, Vec2 position) { Post(TouchEvent{0, phase, position}); }
    void Tap(Vec2 position) {
        Finger(TouchPhase::Began, position);
        Finger(TouchPhase::Ended, position);
    }
    // On an overlay canvas a world rectangle is in screen pixels, so its centre serves as a touch
    // position.
    void Tap(std::string_view name) { Tap(RectOf(name).Center()); }
    void Drag(Vec2 from, Vec2 to) {
        Finger(TouchPhase::Began, from);
        // Four moves with a frame between them give widgets a motion to measure; from 0 to 100
        // they are 25, 50, 75 and 100. The last reaches the end before the finger lifts.
        for (float share : {0.25f, 0.5f, 0.75f, 1.f})
            Finger(TouchPhase::Moved, Lerp(from, to, share));
        Finger(TouchPhase::Ended, to);
    }
    void Press(Key key) {
        Post(KeyEvent{key, true});
        Post(KeyEvent{key, false});
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const VisibleText& visible : FindVisibleTexts())
            texts.push_back(visible.text);
        return texts;
    }

    Ref<SceneObject> screen;
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("{} {} {} {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    // Compares two corners, each allowed to be less than a hundredth of a unit away.
    return Distance(arg.min, Vec2(left, bottom)) < 0.01f && Distance(arg.max, Vec2(right, top)) < 0.01f;
}

}  // namespace plinth
