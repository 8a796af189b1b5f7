/*
 * Drives the UI widgets on whole screens: a test shows a layout written as JSON, advances frames
 * or seconds or plays touches, then reads back alpha, rectangles and components. Objects are found
 * by name, so the names in a layout must match those the checks ask for. Time adds up within a
 * test, so moving or resizing one run shifts what the later checks see.
 */
#include "engine/assets/Image.h"
#include "tests/support/LoopbackServer.h"
#include "tests/ui/UiTest.h"
#include "ui/widgets/CanvasFadeIn.h"
#include "ui/widgets/CanvasFadeMove.h"
#include "ui/widgets/CanvasFadeOut.h"
#include "ui/widgets/CompareDivider.h"
#include "ui/widgets/ImageLoader.h"
#include "ui/widgets/PlinthButton.h"
#include "ui/widgets/ScaleInterpolator.h"
#include "ui/widgets/UIHandle.h"
#include "ui/widgets/UrlImage.h"

namespace plinth {
namespace {

using UiWidgets = UiTest;

// The two checks of completion sit one frame apart, so a fade that becomes a single frame longer
// or shorter fails here.
TEST_F(UiWidgets, AFadeOutStartsOpaqueAndEndsInItsSixtySeventhFrame) {
    Show(R"({"name": "a", "CanvasGroup": {"alpha": 0.3}, "CanvasFadeOut": {}})");
    RunFrames(65);
    EXPECT_FALSE(Get<CanvasFadeOut>("a").Completed());
    RunFrames();
    EXPECT_TRUE(Get<CanvasFadeOut>("a").Completed());
    EXPECT_EQ(Get<CanvasGroup>("a").alpha, 0);
}

TEST_F(UiWidgets, AFadeInHidesItsChildrenDuringTheDelayAndThenRestoresThem) {
    for (const char* pace : {R"("speed": 8)", R"("linear": true)", R"("syncTime": true, "fadeTime": 0.5)"}) {
        Show(fmt::format(R"({{"name": "a", "CanvasFadeIn": {{"delay": 0.5, "destroyOnComplete": true, {}}},
            "children": [{{"name": "on"}}, {{"name": "off", "active": false}}]}})",
                         pace));
        int completions = 0;
        Get<CanvasFadeIn>("a").OnCompleteFadeInEvent.Add([&] { ++completions; });
        EXPECT_FALSE(screen->Require("on").ActiveSelf());

        // This stops 0.2 s past the delay, part way through the fade at each of the three paces.
        // The next run brings the total to 1.2 s, enough for the 0.5 s delay plus the 0.5 s
        // "fadeTime".
        RunSeconds(0.7);
        // The fade must bring back the state each child had before: waking every child would
        // wrongly show "off".
        EXPECT_TRUE(screen->Require("on").ActiveSelf() && !screen->Require("off").ActiveSelf());
        EXPECT_THAT(Get<CanvasGroup>("a").alpha, testing::AllOf(testing::Gt(0), testing::Lt(1))) << pace;
        RunSeconds(0.5);
        EXPECT_EQ(completions, 1) << pace;
        EXPECT_EQ(Get<CanvasGroup>("a").alpha, 1);
        // "destroyOnComplete" takes away the fade component but leaves the CanvasGroup, so alpha
        // can still be read above.
        EXPECT_FALSE(screen->Require("a").GetComponent<CanvasFadeIn>());
    }
}

TEST_F(UiWidgets, PulsesSlidesAndScalesRunTheirCourse) {
    Show(R"({"name": "pulse", "CanvasPingpong": {}}, {"name": "slide", "RectTransform": {"size": 10, "at": [5, 7]}},
        {"name": "grow", "ScaleInterpolator": {"mode": "Manually", "dest": 3, "speed": 2}})");
    const Ref<CanvasFadeMove> slide = screen->Require("slide").AddComponent<CanvasFadeMove>();
    slide->SetTarget(Get("slide"), true);
    RunFrames(14);
    EXPECT_NEAR(Get<CanvasGroup>("pulse").alpha, 0.6, 0.01);
    EXPECT_GT(Get("slide").AnchoredPosition().x, 540);
    // Fourteen frames have passed without a change of scale, because "Manually" waits for
    // Activate.
    EXPECT_EQ(screen->Require("grow").LocalScale().x, 1);

    Get<ScaleInterpolator>("grow").Activate();
    RunFrames(16);
    EXPECT_TRUE(Get<ScaleInterpolator>("grow").Complete());
    EXPECT_EQ(screen->Require("grow").LocalScale().x, 3);

    RunSeconds(3);
    // The reference taken before the slide turns false once the component is gone, and the object
    // rests exactly where the layout put it.
    EXPECT_FALSE(slide);
    EXPECT_EQ(Get("slide").AnchoredPosition(), Vec2(5, 7));
}

TEST_F(UiWidgets, AScalerFollowerPlacesItsChildrenInPixels) {
    Screen::Resize({540, 1170});
    Show(R"({"RectTransform": {"size": 0}, "CanvasScalerFollower": {}, "children": [
        {"name": "a", "RectTransform": {"size": 20, "at": [100, 200]}}]})");
    // A size of 20 reaches 10 to either side of (100, 200), giving 90 to 110 across and 190 to 210
    // up, in screen pixels.
    EXPECT_THAT(RectOf("a"), Spans(90, 190, 110, 210));
}

TEST_F(UiWidgets, TheSafeAreaAndItsSheetsFollowEachInset) {
    Show(R"({"name": "a", "SafeArea": {"fullScreen": true}}, {"name": "wide", "SafeArea": {"conformY": false}},
        {"name": "b", "RectTransform": {"anchor": "bottom", "size": 10}, "SetPositionWithSafeArea": {"safeArea": "/a"}})");
    // The area changes after the layout is shown, so the widgets have to follow a live change and
    // not just read it at the start.
    Screen::Set({.size = {1080, 2340}, .safeArea = {{0, 40}, {1080, 2240}}});
    RunFrames(2);
    EXPECT_THAT(RectOf("a"), Spans(0, 40, 1080, 2240));
    EXPECT_THAT(RectOf("wide"), Spans(0, 0, 1080, 2340));
    // Each sheet is twice as high as its inset and centred on the safe area's edge: the top inset
    // is 2340 - 2240 = 100, so 200 from 2240; the bottom one is 40, so 80 from -40.
    EXPECT_THAT(RectOf("TopSheet"), Spans(0, 2240, 1080, 2440));
    EXPECT_THAT(RectOf("BottomSheet"), Spans(0, -40, 1080, 40));
    EXPECT_EQ(RectOf("b").min.y, 40);
}

TEST_F(UiWidgets, SlidingOffAButtonGivesUpThatClickOnly) {
    Show(R"({"name": "a", "RectTransform": {"size": 200}, "PlinthButton": {"useReleaseOnExit": true}})");
    int clicks = 0;
    Get<PlinthButton>("a").clicked.Add([&] { ++clicks; });
    Finger(TouchPhase::Began, {540, 960});
    // The button reaches 100 from its centre at x 540, so 900 is well outside. Coming back before
    // the release doesn't revive the click, but the next tap is a fresh press and counts.
    Finger(TouchPhase::Moved, {900, 960});
    Finger(TouchPhase::Moved, {540, 960});
    Finger(TouchPhase::Ended, {540, 960});
    EXPECT_EQ(clicks, 0);
    Tap("a");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgets, GripsFollowTheFinger) {
    Show(R"({"name": "divider", "RectTransform": {"anchor": "left", "size": 100}, "Panel": {}, "CompareDivider": {},
        "children": [{"name": "Bar", "RectTransform": {"size": 8}}, {"name": "Arrow"}]},
        {"name": "grip", "RectTransform": {"anchor": "bottom", "size": 100}, "Panel": {}, "UIHandle": {}})");
    RunSeconds(2);
    EXPECT_NEAR(Get("divider").AnchoredPosition().x, 536, 0.1);
    // The finger ends at x 10 while the divider settles at 60, so its position isn't simply the
    // finger's x.
    Drag(RectOf("divider").Center(), {10, 960});
    Settle();
    EXPECT_NEAR(Get("divider").AnchoredPosition().x, 60, 0.1);

    Drag(RectOf("grip").Center(), {300, 700});
    // The handle's bottom edge, not its centre, ends at the finger's height.
    EXPECT_NEAR(RectOf("grip").min.y, 700, 0.1);
}

TEST_F(UiWidgets, TheImageLoaderShowsShippedSpritesByName) {
    Show(R"({"name": "a", "ImageView": {"enabled": false}})");
    ImageLoader::SetImage("tutorial_icon_dongView", Get<ImageView>("a"));
    EXPECT_TRUE(Get<ImageView>("a").GetSprite() && Get<ImageView>("a").Enabled());
    // An unknown name clears the sprite set just before, so no stale picture remains.
    ImageLoader::SetImage("nothing", Get<ImageView>("a"));
    EXPECT_FALSE(Get<ImageView>("a").GetSprite());
}

TEST_F(UiWidgets, AUrlImageShowsOnlyASoundPicture) {
    LoopbackServer server;
    server.OnInTurn("/a.png", {{.body = "junk"}, {.body = Image(4, 2).EncodePng()}});
    Show(fmt::format(R"({{"name": "a", "RawImage": {{}}, "UrlImage": {{"url": "{}"}}}})", server.Url("/a.png")));
    // The server answers with junk first and a real PNG second, so the passes must run in this
    // order, and the second succeeds only if a failed download is tried again.
    for (const bool shown : {false, true}) {
        Await(Get<UrlImage>("a").GetTexture());
        EXPECT_EQ(bool(Get<RawImage>("a").GetTexture()), shown);
    }
}

}  // namespace
}  // namespace plinth
