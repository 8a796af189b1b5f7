/*
 * Checks where rectangles end up on screen and how little work a change costs. The tests build a
 * screen from JSON through the fixture's Show, change something by code, and read the outcome by
 * object name with RectOf or Get. Some changes are read straight after the call, so they must take
 * effect at once, while changes to a row or to wrapped text are read after RunFrames, when layout
 * has run. Expected edges are left, bottom, right and top in screen pixels with the origin at the
 * bottom left, whereas sizes such as Width are in canvas units.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWork.h"
#include "engine/canvas/draw/CanvasBatch.h"
#include "engine/canvas/graphics/ImageView.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/AspectRatioFitter.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/render/Texture.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace plinth {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorPresetsAndInsetsPlaceARectangle) {
    // Four insets run left, top, right, bottom: [10, 20, 30, 40] on 1080 x 1920 gives 10, 40, 1080
    // - 30 and 1920 - 20. Two are horizontal then vertical, and one serves all sides. Without an
    // anchor, a size is centred, so [100, 50] at [10, 20] has its centre at (550, 980). Numeric
    // anchors are shares of the parent: [0.5, 0, 1, 0.25] spans 540 to 1080 by 0 to 480 before the
    // inset of 10.
    const std::pair<std::string_view, Vec4> cases[] = {
        {R"({})", {0, 0, 1080, 1920}},
        {R"({"inset": [10, 20, 30, 40]})", {10, 40, 1050, 1900}},
        {R"({"size": [100, 50], "at": [10, 20]})", {500, 955, 600, 1005}},
        {R"({"anchor": "topRight", "size": 100, "inset": [30, 20]})", {950, 1800, 1050, 1900}},
        {R"({"anchor": "bottomBar", "height": 200, "inset": 40})", {40, 40, 1040, 240}},
        {R"({"anchor": "leftBar", "width": 50})", {0, 0, 50, 1920}},
        {R"({"anchor": [0.5, 0, 1, 0.25], "inset": 10})", {550, 10, 1070, 470}},
    };
    for (auto [fields, edges] : cases) {
        // Doubled braces come out of fmt as single ones, and the lone pair takes the case's
        // fields.
        Show(fmt::format(R"({{"children": [{{"name": "R", "RectTransform": {}}}]}})", fields));
        EXPECT_THAT(RectOf("R"), Spans(edges.x, edges.y, edges.z, edges.w)) << fields;
    }
    // An anchor name that is not a preset must fail while loading, not fall back to a default.
    EXPECT_THROW(Show(R"({"RectTransform": {"anchor": "middle"}})"), AssetError);
}

TEST_F(LayoutTest, TheScalerKeepsTheReferenceSizeOnEveryScreen) {
    Show(R"({"name": "R", "RectTransform": {"anchor": "topRight", "size": 100}})");
    // The scale is the smaller of the two ratios to 1080 x 1920: 900 x 960 gives min(0.83, 0.5) =
    // 0.5. A landscape 1920 x 1080 expects 1, not 1080 / 1920 = 0.56, so there the reference
    // counts as lying on its side.
    for (auto [size, factor] :
         {std::pair{IVec2(540, 960), 0.5f}, {{1080, 2340}, 1}, {{900, 960}, 0.5}, {{1920, 1080}, 1}}) {
        Screen::Resize(size);
        EXPECT_THAT(RectOf("R"), Spans(size.x - 100 * factor, size.y - 100 * factor, size.x, size.y));
    }
}

TEST_F(LayoutTest, TheObjectAndTheAnchoredPositionAgree) {
    Show(R"({"name": "R", "RectTransform": {"anchor": "bottomLeft", "size": 10, "at": [0.1, 0.3]}},
            {"name": "Box", "RectTransform": {"size": 200}})");
    RectTransform& rect = Get("R");
    // Compared exactly, so a position from the asset must come back without rounding from a trip
    // through world space.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0.1f, 0.3f));

    // Moving the object itself must feed back into the anchored position. Otherwise the next
    // layout, here forced by the resize, would put the rectangle back at its old place.
    rect.Object().SetPosition({100, 200, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, 200));
    Screen::Resize({1080, 2340});
    EXPECT_THAT(rect.WorldRect(), Spans(100, 200, 110, 210));

    // Box is 200 wide and centred on 1080 x 2340, so its corner is at (440, 1070). Staying at
    // (100, 200) in the world therefore means 100 - 440 = -340 and 200 - 1070 = -870.
    rect.Object().SetParent(Get("Box").Object(), Keep::World);
    EXPECT_THAT(rect.WorldRect(), Spans(100, 200, 110, 210));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-340, -870));

    // With Keep::Local the anchored position stays and the world place gives way, so the same -340
    // and -870 now count from the screen's corner.
    rect.Object().SetParent(screen, Keep::Local);
    EXPECT_THAT(rect.WorldRect(), Spans(-340, -870, -330, -860));
}

TEST_F(LayoutTest, AScreenThatMovesIntoAnotherCanvasFollowsItsOwnAnchors) {
    Screen::Resize({540, 960});
    Show(R"({"name": "Half", "RectTransform": {"anchor": [0, 0, 1, 0.5]}})");
    SceneObject& inner = Spawn(R"({"Canvas": {}, "children": [{"name": "Fill"}]})");
    EXPECT_THAT(inner.Require<RectTransform>("Fill").WorldRect(), Spans(0, 0, 540, 960));

    // No Keep is passed here, and the stretched Fill must adapt to its new parent, the lower half,
    // instead of holding its old world rectangle.
    inner.SetParent(Get("Half").Object());
    EXPECT_THAT(RectOf("Fill"), Spans(0, 0, 540, 480));
    // The width is in canvas units: 540 pixels at a scale of 0.5 make 1080. Applying the scale of
    // both canvases, one inside the other, would break this.
    EXPECT_EQ(Get("Fill").Width(), 1080);
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsItsChildren) {
    // The room is 500 - 2 * 10 padding - 2 * 20 spacing - 140 for A = 300, split 1 : 2 into 100
    // for B and 200 for C. Free ignores the layout, so it takes neither room nor a gap and keeps
    // its stretched anchors, yet its own row still places Badge.
    Show(R"({"RectTransform": {"anchor": "bottomLeft", "size": [500, 100]}, "RowLayout": {"padding": 10, "spacing": 20},
             "children": [{"name": "A", "RectTransform": {"size": [140, 40]}},
                          {"name": "B", "RectTransform": {"height": 80}, "LayoutElement": {"flex": 1}},
                          {"name": "Free", "LayoutElement": {"ignore": true}, "RowLayout": {},
                           "children": [{"name": "Badge", "RectTransform": {"size": 20}}]},
                          {"name": "C", "RectTransform": {"height": 80}, "LayoutElement": {"flex": 2}}]})");
    EXPECT_THAT(RectOf("A"), Spans(10, 30, 150, 70));
    EXPECT_THAT(RectOf("B"), Spans(170, 10, 270, 90));
    EXPECT_THAT(RectOf("C"), Spans(290, 10, 490, 90));
    EXPECT_THAT(RectOf("Free"), Spans(0, 0, 500, 100));
    EXPECT_THAT(RectOf("Badge"), Spans(0, 40, 20, 60));

    // An inactive child gives up its share and its gap: 500 - 20 - 20 - 140 leaves 320 for C, from
    // 170 to 490.
    Get("B").Object().SetActive(false);
    RunFrames();
    EXPECT_THAT(RectOf("C"), Spans(170, 10, 490, 90));

    // Order in the row is sibling order, so C now comes first with its 320 and A follows at 10 +
    // 320 + 20 = 350.
    Get("A").Object().SetAsLastSibling();
    RunFrames();
    EXPECT_THAT(RectOf("A"), Spans(350, 30, 490, 70));

    Destroy(Get("A").Object());
    RunFrames(2);
    EXPECT_THAT(RectOf("C"), Spans(10, 10, 490, 90));
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedTextEvenWhileInactive) {
    // Sizes pass up and down through three levels: the text's height makes the row's, the row's
    // makes the card's, while the card's width of 300 limits the text to 300 - 20 - 30 = 250.
    Show(R"({"name": "Card", "RectTransform": {"width": 300}, "ColumnLayout": {"padding": 10},
             "ContentSizeFitter": {"vertical": "preferred"}, "children": [{"RowLayout": {}, "children": [
                 {"RectTransform": {"size": 30}}, {"name": "T", "Text": {"text": "가나", "size": 50, "lineHeight": 2}}]}]})");
    const float oneLine = Get("Card").Height();
    EXPECT_FLOAT_EQ(oneLine, Get<Text>("T").PreferredHeight() + 20);

    // The longer text wraps onto a second line at that width, which adds 50 * 2 = 100 to the card.
    Get<Text>("T").SetText("가나다 라마바");
    RunFrames();
    EXPECT_NEAR(Get("T").Width(), 250, 0.01);
    EXPECT_FLOAT_EQ(Get("Card").Height(), oneLine + 100);

    // Frames are of no help to an inactive screen, so RebuildLayout has to do the work within the
    // call. The card now widens to the text's unwrapped width plus 30 for the neighbour and 20 for
    // padding, and the text returns to one line.
    screen->SetActive(false);
    Get<ContentSizeFitter>("Card").SetMode(AxisX, FitMode::Preferred);
    Get("Card").RebuildLayout();
    EXPECT_FLOAT_EQ(Get("Card").Width(), Get<Text>("T").PreferredWidth() + 50);
    EXPECT_FLOAT_EQ(Get("Card").Height(), oneLine);
}

TEST_F(LayoutTest, OnlyWhatChangedIsWorkedOnAgain) {
    Show(R"({"name": "List", "CanvasGroup": {}, "ColumnLayout": {}, "Panel": {"radius": 8},
             "children": [{"name": "A", "Text": {"text": "가"}}, {"name": "B", "Text": {"text": "나"}}]})");
    // Returns a copy of the running totals, so two calls can be compared. PrepareBatches has to
    // run first, or the meshes of this frame would be missing from the count.
    const auto workOfFrame = [&] {
        RunFrames();
        Service<CanvasSystem>().PrepareBatches();
        return Service<CanvasWork>();
    };
    const CanvasWork built = workOfFrame();
    // A panel with round corners and the texts of two labels must share one batch.
    EXPECT_EQ(Get<Canvas>(".").Batch().DrawCalls(), 1);

    // Fading a group, moving a rectangle and setting the text it already has must cost no layout,
    // shaping or mesh.
    Get<CanvasGroup>("List").alpha = 0.5;
    Get("List").SetAnchoredX(30);
    Get<Text>("A").SetText("가");
    EXPECT_EQ(workOfFrame(), built);

    // A graphic's own alpha is part of its mesh, unlike a group's, so one mesh is rebuilt and
    // nothing else.
    Get<Text>("A").SetAlpha(0.5);
    EXPECT_EQ(workOfFrame(), (CanvasWork{built.layouts, built.shapings, built.meshes + 1}));

    // The totals run on, so the 2 holds the mesh from the alpha change and one more for the new
    // text. B is not rebuilt.
    Get<Text>("A").SetText("다");
    EXPECT_EQ(workOfFrame(), (CanvasWork{built.layouts + 1, built.shapings + 1, built.meshes + 2}));
}

TEST_F(LayoutTest, AnAspectRatioFitterKeepsItsShapeAsTheRatioAndTheParentChange) {
    // A room of 400 x 300 from (100, 100), and a ratio of 2.
    const std::pair<std::string_view, Vec4> cases[] = {
        {R"("mode": "fitInParent")", {100, 150, 500, 350}},
        {R"("mode": "envelopeParent")", {0, 100, 600, 400}},
        {R"("mode": "widthControlsHeight")", {280, 215, 380, 265}},
        {R"("mode": "heightControlsWidth")", {268, 194, 428, 274}},
        {R"("mode": "none")", {280, 194, 380, 274}},
        {R"("mode": "fitInParent", "ratio": 0)", {280, 194, 380, 274}},
    };
    for (auto [fields, edges] : cases) {
        // The case's fields come after the ratio of 2, so a ratio given there replaces it.
        Show(fmt::format(
            R"({{"name": "Room", "RectTransform": {{"anchor": "bottomLeft", "size": [400, 300], "at": [100, 100],
                               "pivot": 0}}, "children": [{{"name": "Fit", "RectTransform": {{"size": [100, 80], "pivot": [0.2, 0.7]}},
                               "AspectRatioFitter": {{"ratio": 2, {}}}}}]}})",
            fields));
        EXPECT_THAT(RectOf("Fit"), Spans(edges.x, edges.y, edges.z, edges.w)) << fields;
    }

    Show(R"({"name": "Room", "RectTransform": {"anchor": "bottomLeft", "size": [400, 300], "pivot": 0}, "children": [
              {"name": "Fit", "AspectRatioFitter": {"mode": "fitInParent"}}]})");
    // Without a ratio in the asset it is 1, which makes a square of 300. At 16 : 9 the height is
    // 400 * 9 / 16 = 225, centred from 37.5 to 262.5.
    EXPECT_THAT(RectOf("Fit"), Spans(50, 0, 350, 300));
    Get<AspectRatioFitter>("Fit").SetAspectRatio(16.f / 9);
    EXPECT_THAT(RectOf("Fit"), Spans(0, 37.5, 400, 262.5));
    Get("Room").SetSize({300, 900});
    EXPECT_THAT(RectOf("Fit"), Spans(0, 365.625, 300, 534.375));

    // The parent changes while the fitter is off, so switching it on must fit anew and not rely on
    // hearing of the resize.
    Get<AspectRatioFitter>("Fit").SetEnabled(false);
    Get("Room").SetSize({400, 300});
    Get<AspectRatioFitter>("Fit").SetEnabled(true);
    EXPECT_THAT(RectOf("Fit"), Spans(0, 37.5, 400, 262.5));
}

TEST_F(LayoutTest, AnImageAtItsNativeSizeTakesEachSpritesPixels) {
    Show(R"({"name": "Fixed", "RectTransform": {"size": 40}, "ImageView": {}},
            {"name": "Native", "RectTransform": {"size": 40}, "ImageView": {"nativeSize": true}})");
    const auto texture = std::make_shared<Texture>(Image::Filled(120, 30, colors::White));
    Get<ImageView>("Fixed").SetSprite(Sprite::Of(texture));
    Get<ImageView>("Native").SetSprite(Sprite::Of(texture));
    EXPECT_EQ(Get("Fixed").Size(), Vec2(40));
    EXPECT_EQ(Get("Native").Size(), Vec2(120, 30));

    Get<ImageView>("Fixed").SetNativeSize();
    EXPECT_EQ(Get("Fixed").Size(), Vec2(120, 30));
    // An icon leaves the last size standing rather than shrinking the view to nothing.
    Get<ImageView>("Native").SetSprite(Sprite{.icon = "close"});
    EXPECT_EQ(Get("Native").Size(), Vec2(120, 30)) << "an icon has no pixels of its own";
}

}  // namespace
}  // namespace plinth
