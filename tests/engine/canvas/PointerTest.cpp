/*
 * Checks which objects a touch reaches and what the widgets make of it. Screens come from JSON.
 * Ray casts and visible texts are queried directly, while taps, drags and keys pass through the
 * fixture's input helpers to buttons, sliders, triggers and text fields, whose listeners record
 * what they hear. Ray casts answer for the state at the moment of the call, so several tests
 * change something and ask again with no frame between.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/TextField.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace plinth {
namespace {

using testing::ElementsAre;

class PointerTest : public CanvasTest {
protected:
    // Names alone, in the order of the ray cast, topmost first.
    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const CanvasHit& hit : RaycastCanvases(point))
            names.push_back(hit.object->Name());
        return names;
    }

    void CountClicks(std::string_view name) {
        Get<Button>(name).clicked.Add([this] { ++clicks; });
    }

    const Vec2 middle{540, 960};
    int clicks = 0;
};

TEST_F(PointerTest, RayCastsListWhatCatchesTouchesTopmostFirst) {
    // Canvas order comes before sibling order: Raised is first in the list but has order 2, and
    // Lowered has -1. Faded is invisible and still catches touches, since only blocksRaycasts lets
    // them through. Label, Open, the disabled canvas and the object scaled to 0 catch none.
    Show(R"({"name": "Raised", "Canvas": {"order": 2}, "Panel": {}},
            {"name": "Plain", "Panel": {}, "children": [{"name": "Label", "Text": {"text": "a"}}]},
            {"name": "Faded", "CanvasGroup": {"alpha": 0}, "Panel": {}},
            {"name": "Open", "CanvasGroup": {"blocksRaycasts": false}, "Panel": {}},
            {"name": "Off", "Canvas": {"enabled": false}, "Panel": {}},
            {"name": "Flat", "scale": 0, "Panel": {}},
            {"name": "Lowered", "Canvas": {"order": -1}, "Panel": {}},
            {"RectTransform": {"size": 100}, "Mask": {"radius": 50}, "children": [{"name": "Round", "Panel": {}}]})");
    EXPECT_THAT(HitsAt(middle), ElementsAre("Raised", "Round", "Faded", "Plain", "Lowered"));
    // Adds 45 to both axes, which is inside the mask's square of 100 but about 64 from its centre,
    // outside the circle that a radius of 50 makes.
    EXPECT_THAT(HitsAt(middle + 45.f), ElementsAre("Raised", "Faded", "Plain", "Lowered"));
}

// Ray casts may share one walk over the canvases, which must not outlive anything that it took in.
TEST_F(PointerTest, RayCastsSeeEveryChangeMadeSinceTheLastWithoutWaitingForAFrame) {
    struct Case {
        std::string_view change;
        std::function<void()> make;
        std::vector<std::string> hits;
    };
    // The functions look objects up by name when they are called, since the screen of each case
    // does not exist yet when this table is built. The point tested is 45 off the centre on both
    // axes, so a mask of 60 (30 each way) or one with corners of 50 no longer lets Round be hit.
    // An added child lies above its parent, so New(Clone) comes just before Plain.
    const Case cases[] = {
        {"a canvas's order", [&] { Get<Canvas>("Raised").order = -2; }, {"Top", "Round", "Plain", "Lowered", "Raised"}},
        {"a canvas switched off",
         [&] { Get<Canvas>("Raised").SetEnabled(false); },
         {"Top", "Round", "Plain", "Lowered"}},
        {"a group that lets touches through",
         [&] { Get<CanvasGroup>("Group").blocksRaycasts = false; },
         {"Raised", "Round", "Plain", "Lowered"}},
        {"an object put away",
         [&] { screen->Require("Plain").SetActive(false); },
         {"Raised", "Top", "Round", "Lowered"}},
        {"a mask made smaller",
         [&] {
             Get("Window").SetSize({60, 60});
         },
         {"Raised", "Top", "Plain", "Lowered"}},
        {"a mask's corners rounded", [&] { Get<Mask>("Window").radius = 50; }, {"Raised", "Top", "Plain", "Lowered"}},
        {"siblings reordered",
         [&] { screen->Require("Plain").SetAsLastSibling(); },
         {"Raised", "Plain", "Top", "Round", "Lowered"}},
        {"an object added",
         [&] { Spawn(R"({"name": "New", "Panel": {}})").SetParent(screen->Require("Plain"), Keep::Local); },
         {"Raised", "Top", "Round", "New(Clone)", "Plain", "Lowered"}},
        {"an object destroyed",
         [&] { DestroyImmediate(screen->Require("Group")); },
         {"Raised", "Round", "Plain", "Lowered"}},
    };
    for (const Case& change : cases) {
        Show(R"({"name": "Raised", "Canvas": {"order": 2}, "Panel": {}},
                {"name": "Plain", "Panel": {}},
                {"name": "Window", "RectTransform": {"size": 100}, "Mask": {},
                 "children": [{"name": "Round", "RectTransform": {"size": 400}, "Panel": {}}]},
                {"name": "Group", "CanvasGroup": {}, "children": [{"name": "Top", "Panel": {}}]},
                {"name": "Lowered", "Canvas": {"order": -1}, "Panel": {}})");
        // This first ray cast also matters for the result: it gives a kept walk the chance to
        // exist, which the change below must then make void.
        ASSERT_THAT(HitsAt(middle + 45.f), ElementsAre("Raised", "Top", "Round", "Plain", "Lowered"));
        change.make();
        EXPECT_EQ(HitsAt(middle + 45.f), change.hits) << change.change;
        DestroyImmediate(screen);
    }
}

TEST_F(PointerTest, ATouchableCanvasIsHitWithinOneThatIsNot) {
    Show(R"({"name": "Plain", "Panel": {}}, {"name": "Inner", "Canvas": {"touchable": true}, "Panel": {}})");
    // Turning touches off for the outer canvas removes Plain but must not reach into a nested
    // canvas that is touchable in its own right.
    Get<Canvas>(".").touchable = false;
    EXPECT_THAT(HitsAt(middle), ElementsAre("Inner"));

    // Without it, the outer canvas is not walked, and what changes in it alone leaves the walk as it was.
    screen->Require("Inner").SetActive(false);
    EXPECT_THAT(HitsAt(middle), ElementsAre());
    // Plain changes where no walk looks, and then Inner returns. The second change has to be
    // noticed although the first one made no difference.
    screen->Require("Plain").SetActive(false);
    screen->Require("Inner").SetActive(true);
    EXPECT_THAT(HitsAt(middle), ElementsAre("Inner"));
}

// The walk of an outermost canvas is kept while nothing within it changes, and taken again beside the others' when
// something does.
TEST_F(PointerTest, ChangesWithinOneOutermostCanvasAreSeenBesideTheOthers) {
    Show(R"({"name": "Low", "Panel": {}}, {"name": "High", "CanvasGroup": {}, "Panel": {}})");
    // Spawned outside the screen, so there are two outermost canvases, and order 1 puts this one
    // above.
    const Ref<SceneObject> raised = Spawn(R"({"Canvas": {"order": 1}, "CanvasScaler": {},
                                             "children": [{"name": "A", "Panel": {}}, {"name": "B", "Panel": {}}]})");
    RunFrames();
    ASSERT_THAT(HitsAt(middle), ElementsAre("B", "A", "High", "Low"));

    // The changes alternate between the two canvases. Each answer must combine the new state of
    // one with the unchanged state of the other, in the right order.
    raised->Require("A").SetAsLastSibling();
    EXPECT_THAT(HitsAt(middle), ElementsAre("A", "B", "High", "Low"));
    screen->Require("Low").SetAsLastSibling();
    EXPECT_THAT(HitsAt(middle), ElementsAre("A", "B", "Low", "High"));
    raised->Require("B").SetActive(false);
    EXPECT_THAT(HitsAt(middle), ElementsAre("A", "Low", "High"));
    Get<CanvasGroup>("High").blocksRaycasts = false;
    EXPECT_THAT(HitsAt(middle), ElementsAre("A", "Low"));
}

TEST_F(PointerTest, AClickNeedsDownAndUpOnOneRespondingButton) {
    Show(R"({"name": "B", "RectTransform": {"size": 200}, "CanvasGroup": {}, "Button": {},
             "children": [{"name": "Face", "Panel": {}}]})");
    CountClicks("B");
    // Down on the button and up outside, then the reverse, then a cancelled press: none of them is
    // a click. The press must darken the face in the meantime.
    Drag(middle, middle + 300.f);
    Drag(middle + 300.f, middle);
    Finger(TouchPhase::Began, middle);
    EXPECT_LT(Get<Graphic>("Face").tint.r, 1);
    Finger(TouchPhase::Canceled, middle);
    EXPECT_EQ(clicks, 0);

    // The button reaches 100 from its centre, so a finger that moves 90 and lifts is still on it
    // and clicks.
    Drag(middle, middle + 90.f);
    EXPECT_EQ(clicks, 1);
    // The tint fades back over time, and has to end at exactly white.
    RunSeconds(1);
    EXPECT_EQ(Get<Graphic>("Face").tint, colors::White);

    Get<CanvasGroup>("B").interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, FingersThatLandTogetherEachDragOnceAFrameAndALiftTellsADrag) {
    Show(R"({"name": "Pad", "Panel": {}, "EventTrigger": {}, "DragTrigger": {}})");
    std::vector<PointerEvent> drags, ups;
    Get<DragTrigger>("Pad").dragged.Add([&](const PointerEvent& event) { drags.push_back(event); });
    Get<EventTrigger>("Pad").pointerUp.Add([&](const PointerEvent& event) { ups.push_back(event); });

    // Posted straight to the input so that both fingers land in the same frame.
    Service<Input>().Post(TouchEvent{0, TouchPhase::Began, {400, 900}});
    Service<Input>().Post(TouchEvent{1, TouchPhase::Began, {700, 900}});
    RunFrames();
    for (float step : {50, 100, 150}) {
        Service<Input>().Post(TouchEvent{0, TouchPhase::Moved, {400 - step, 900}});
        Service<Input>().Post(TouchEvent{1, TouchPhase::Moved, {700 + step, 900}});
        RunFrames();
    }
    // Three frames of two fingers make six drags, one for each finger a frame, in turn. The last
    // pair tells only the step since the previous frame, 50, not the 150 since the start. The
    // assertion also guards the indexes below.
    ASSERT_EQ(drags.size(), 6);
    EXPECT_EQ(drags[4].delta, Vec2(-50, 0));
    EXPECT_EQ(drags[5].delta, Vec2(50, 0));
    // A pinch presses nothing, so it lifts nothing either.
    Service<Input>().Post(TouchEvent{0, TouchPhase::Ended, {250, 900}});
    Service<Input>().Post(TouchEvent{1, TouchPhase::Ended, {850, 900}});
    RunFrames();
    EXPECT_TRUE(ups.empty());

    // The up event itself says whether it ends a drag, so a listener can tell a swipe from a tap.
    Drag(middle, middle + 200.f);
    Tap(middle);
    ASSERT_EQ(ups.size(), 2);
    EXPECT_TRUE(ups[0].dragging);
    EXPECT_FALSE(ups[1].dragging);
}

TEST_F(PointerTest, ASliderTakesARangeAtRunTimeAndTellsOnlyOfAChange) {
    Show(R"({"name": "S", "RectTransform": {"size": [800, 40]}, "Slider": {"value": 2}})");
    auto& slider = Get<Slider>("S");
    std::vector<float> told;
    slider.valueChanged.Add([&](float value) { told.push_back(value); });

    // The value of 2 fits the new range, so nothing is told.
    slider.SetRange(0, 8, true);
    EXPECT_TRUE(told.empty());
    // The silent setter really stores the 8, since setting 8 again afterwards is no change.
    slider.SetValueWithoutNotify(8);
    slider.SetValue(8);
    EXPECT_TRUE(told.empty());
    // Narrowing the range pulls 8 down to 3, and that is told. With whole numbers on, 1.4 becomes
    // 1, and a tap at the left end gives 0.
    slider.SetRange(0, 3, true);
    slider.SetValue(1.4f);
    EXPECT_THAT(told, ElementsAre(3, 1));
    Tap(RectOf("S").min + Vec2(1, 20));
    EXPECT_THAT(told, ElementsAre(3, 1, 0));
}

TEST_F(PointerTest, AButtonMayDestroyItsScreen) {
    Show(R"({"name": "B", "Panel": {}, "Button": {}})");
    // The listener destroys the button that is calling it. The tap must finish without touching
    // the button again, and later ray casts must not find it.
    Get<Button>("B").clicked.Add([&] { DestroyImmediate(screen); });
    Tap(middle);
    EXPECT_FALSE(screen);
    EXPECT_THAT(HitsAt(middle), ElementsAre());
}

TEST_F(PointerTest, VisibleTextsLeaveOutWhatNobodySees) {
    // Left out are an empty text, an inactive one, one in a group with alpha 0, one beyond the
    // screen and one wholly outside its mask. Tags are not part of what is read.
    Show(R"({"Text": {"text": "<b>shown</b>"}}, {"Text": {"text": ""}},
            {"active": false, "Text": {"text": "inactive"}},
            {"CanvasGroup": {"alpha": 0}, "children": [{"Text": {"text": "faded"}}]},
            {"RectTransform": {"at": [0, 3000]}, "Text": {"text": "away"}},
            {"RectTransform": {"anchor": "left", "size": 20}, "Mask": {}, "children": [
                {"Text": {"text": "cut", "wrap": false}},
                {"RectTransform": {"at": [0, 200]}, "Text": {"text": "masked", "wrap": false}}]})");
    ASSERT_THAT(Texts(), ElementsAre("shown", "cut"));
    // Only a part of "cut" shows, so its rectangle is trimmed to the mask: 20 x 20 at the left
    // edge, around the middle height of 960.
    EXPECT_THAT(FindVisibleTexts()[1].screenRect, Spans(0, 950, 20, 970));
}

TEST_F(PointerTest, AWorldCanvasIsReadAndTouchedThroughItsCamera) {
    Spawn(R"({"position": [0, 0, -20], "Camera": {}})");
    screen = Spawn(R"({"position": [3, 2, 0], "rotation": [0, 30, 0], "RectTransform": {"size": [4, 2]},
        "Canvas": {"space": "world", "touchable": true}, "Button": {}, "Text": {"text": "301", "size": 1, "align": "center"}})");
    CountClicks(".");
    ASSERT_THAT(Texts(), ElementsAre("301"));
    // The canvas is turned and off to the side, so the camera has to say where its centre falls on
    // the screen. A tap at the middle of the screen misses it, which leaves one click.
    const Vec2 place = Camera::Main()->WorldToScreen({3, 2, 0});
    EXPECT_LT(Distance(FindVisibleTexts()[0].screenRect.Center(), place), 5);

    Tap(middle);
    Tap(place);
    EXPECT_EQ(clicks, 1);

    // Turned half round, the text faces away from the camera and no longer counts as visible.
    screen->SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(PointerTest, ATextFieldEditsAtItsCaretAndKeepsItInView) {
    Show(
        R"({"name": "F", "include": "widgets/TextField.json", "RectTransform": {"width": 300}, "TextField": {"text": "가다"}})");
    TextField& field = Get<TextField>("F");
    std::vector<std::string> heard;
    field.valueChanged.Add([&](const std::string& text) { heard.push_back(text); });
    field.editingEnded.Add([&](const std::string& text) { heard.push_back("end " + text); });
    std::vector<std::string> started;
    field.editingStarted.Add([&](const std::string& text) { started.push_back(text); });
    // Sets the text it already has. Nothing of this may reach `heard`, whose first entry below
    // comes from typing.
    field.SetText("가다");

    // The tap lands between the two characters, as the insertion below shows.
    Tap(Vec2(RectOf("Area").min.x + 40, middle.y));
    EXPECT_TRUE(Service<Input>().keyboardWanted);
    // Text still being composed is shown at the caret but not announced. The next event replaces
    // it with the finished character, and that is heard.
    Post(TextEvent{"ㄴ", true});
    EXPECT_THAT(Texts(), ElementsAre("가ㄴ다"));
    Post(TextEvent{"나"});
    Press(Key::End);
    Press(Key::Backspace);
    // Return ends the editing, so the "x" that follows goes nowhere and the keyboard is no longer
    // wanted.
    Press(Key::Return);
    Post(TextEvent{"x"});
    EXPECT_THAT(heard, ElementsAre("가나다", "가나", "end 가나"));
    EXPECT_FALSE(Service<Input>().keyboardWanted);

    field.Focus();
    // Typed markup appears as plain characters. The line is longer than the field, so the text
    // must scroll until the caret stands at the area's right edge.
    Post(TextEvent{"<b>a very long line indeed"});
    EXPECT_THAT(Texts(), ElementsAre("가나<b>a very long line indeed"));
    EXPECT_NEAR(RectOf("Caret").max.x, RectOf("Area").max.x, 0.01);
    Tap(Vec2(10, 10));
    EXPECT_FALSE(field.IsFocused());
    // Each start of editing passes the text as it stood then, so the second shows the result of
    // the first.
    EXPECT_THAT(started, ElementsAre("가다", "가나"));
}

TEST_F(PointerTest, TheKeyboardReachesAsFarUpTheCanvasAsUpTheScreen) {
    // Pixels divided by the canvas scale: 480 / 0.5 = 960. A scale of 0 must give 0 instead of a
    // division by zero.
    const std::tuple<int, float, float> cases[] = {{0, 0.5f, 0}, {480, 0.5f, 960}, {900, 1, 900}, {900, 0, 0}};
    for (const auto& [keyboard, scale, height] : cases) {
        Screen::Set({.size = {1080, 2340}, .safeArea = {{0, 0}, {1080, 2340}}, .keyboardHeight = keyboard});
        EXPECT_FLOAT_EQ(TextField::KeyboardHeight(scale), height) << keyboard << " at " << scale;
    }
}

}  // namespace
}  // namespace plinth
