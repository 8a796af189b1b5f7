/*
 * Renders canvases without a window and reads single pixels back, then works a gallery of widgets
 * by touch on several screen sizes. Capture runs a frame before it takes the picture, so changes
 * made just before it are included. Pixel coordinates count from the lower left corner, as canvas
 * positions do. Most drawing tests use ShowSmall, where one canvas unit is one pixel and the
 * centre is at (50, 50).
 */
#include "engine/assets/Theme.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/ImageView.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/TextField.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/HeadlessContext.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace plinth {
namespace {

using testing::Contains;
using testing::Not;

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1};

MATCHER_P(LooksLike, color, "") {
    *result_listener << arg.ToHex();
    // Alpha is ignored. The tolerance is about seven steps of 255, enough for rounding but not for
    // a wrong blend.
    return Length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.03f;
}

// HeadlessContext comes first because bases are built in order and destroyed in reverse: the
// context exists before the engine fixture starts and outlasts it.
class CanvasDrawing : private HeadlessContext, public CanvasTest {
protected:
    /// With PLINTH_PICTURES set to a folder, the picture is also left there to look at.
    Image Capture() {
        RunFrames();
        Image picture = Service<RenderSystem>().Capture();
        if (const char* folder = std::getenv("PLINTH_PICTURES"))
            WriteFileAtomically(
                fmt::format("{}/canvas-{}x{}-{}.png", folder, picture.Width(), picture.Height(), ++captures),
                picture.EncodePng());
        return picture;
    }

    /// A canvas of 100 by 100 pixels, white behind the given objects.
    void ShowSmall(std::string_view children) {
        Screen::Resize({100, 100});
        screen = Spawn(fmt::format(R"({{"Canvas": {{}}, "Panel": {{}}, "children": [{}]}})", children));
    }

    int captures = 0;
};

TEST_F(CanvasDrawing, CutsShapesByCornersFillsAndMasks) {
    // An object, a pixel that must be red and one that must stay white. The plain fill runs
    // clockwise from the top: 0.125 is 45 degrees, which takes in (60, 90) at about 14 degrees but
    // not (90, 60) at about 76. At 0.875 it ends at 315 degrees, between (10, 60) at 284 and (40,
    // 90) at 346. A horizontal 0.3 ends at x = 30.
    const std::tuple<std::string_view, IVec2, IVec2> cases[] = {
        {R"({"Panel": {"color": "red", "radius": [50, 0, 0, 0]}})", {95, 95}, {5, 95}},
        {R"({"Panel": {"color": "#FFFFFF", "border": 10, "borderColor": "red"}})", {5, 50}, {15, 50}},
        {R"({"Panel": {"color": "red", "fillAmount": 0.125}})", {60, 90}, {90, 60}},
        {R"({"Panel": {"color": "red", "fillAmount": 0.875}})", {10, 60}, {40, 90}},
        {R"({"Panel": {"color": "red", "fillAmount": 0.3, "fillMethod": "horizontal"}})", {28, 50}, {32, 50}},
        {R"({"Line": {"color": "red", "thickness": 8, "points": [[-40, -40], [40, 40]]}})", {70, 70}, {70, 60}},
        {R"({"Icon": {"color": "red", "icon": "add"}})", {50, 70}, {70, 70}},
        {R"({"Text": {"text": "<color=red>ㅁ", "size": 100, "bold": true, "align": "center"}})", {25, 50}, {50, 50}},
        {R"({"Mask": {"radius": 50}, "children": [{"Panel": {"color": "red"}}]})", {50, 5}, {5, 5}},
        {R"({"RectTransform": {"inset": 20}, "Mask": {}, "children": [{"RectTransform": {"at": [30, 0]}, "Mask": {},
             "children": [{"Panel": {"color": "red"}}]}]})",
         {75, 50},
         {85, 50}},
    };
    // The nested masks leave their overlap: the outer spans x from 20 to 80 and the inner lies 30
    // further right, from 50 to 110, so 75 is drawn and 85 is not. For the line, (70, 60) lies
    // about 7 from its middle, beyond half the thickness of 8.
    for (auto [object, inside, outside] : cases) {
        ShowSmall(object);
        const Image picture = Capture();
        EXPECT_THAT(picture.Pixel(inside.x, inside.y), LooksLike(Red)) << object;
        EXPECT_THAT(picture.Pixel(outside.x, outside.y), LooksLike(colors::White)) << object;
        DestroyImmediate(screen);
    }
}

TEST_F(CanvasDrawing, BlendsInSrgbInTheOrderOfCanvasesAndFollowsChanges) {
    ShowSmall(R"({"name": "Top", "Canvas": {"order": 1}, "CanvasGroup": {"alpha": 0.5}, "Panel": {"color": "red"}},
                 {"name": "Label", "Text": {"text": "a", "align": "topLeft"}},
                 {"name": "Box", "RectTransform": {"size": 20}, "Panel": {"color": "blue"}})");
    // Top is listed first but its canvas order puts it over Box. Half red over blue gives 0.5 in
    // both channels when mixed in sRGB; mixed in linear light it would give about 0.73.
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Color{0.5, 0, 0.5}));

    Get<Canvas>("Top").SetEnabled(false);
    // The longer text changes how much is drawn ahead of Box, which must still come out right.
    Get<Text>("Label").SetText("abc");
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Blue));

    Get("Box").SetAnchoredY(-30);
    EXPECT_THAT(Capture().Pixel(50, 20), LooksLike(Blue));
}

TEST_F(CanvasDrawing, FollowsAFadeFrameByFrameAndAMoveInTheMiddleOfOne) {
    ShowSmall(R"({"name": "Box", "RectTransform": {"size": 20}, "CanvasGroup": {"alpha": 0.5},
                 "Panel": {"color": "red"}})");
    // Half-transparent red over the white panel.
    constexpr Color Pink{1, 0.5, 0.5};
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Pink));

    Get<CanvasGroup>("Box").alpha = 1;
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Red));

    // Fade and move fall in the same frame: the old place must turn white again and the new one
    // must show the new alpha.
    Get<CanvasGroup>("Box").alpha = 0.5f;
    Get("Box").SetAnchoredY(-30);
    const Image picture = Capture();
    EXPECT_THAT(picture.Pixel(50, 50), LooksLike(colors::White));
    EXPECT_THAT(picture.Pixel(50, 20), LooksLike(Pink));
}

// The walk over the canvases is kept from frame to frame, and taken again after each of these.
TEST_F(CanvasDrawing, FollowsWhatComesMovesGoesAndIsSwitchedOffBetweenFrames) {
    ShowSmall(R"({"name": "Box", "RectTransform": {"size": 20}, "Panel": {"color": "blue"}})");
    SceneObject& box = Get("Box").Object();
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Blue));

    box.SetActive(false);
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(colors::White));
    box.SetActive(true);
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Blue));

    SceneObject& cover = Spawn(R"({"RectTransform": {"size": 20}, "Panel": {"color": "red"}})");
    // Keeping the local placement centres it on the canvas, and as the last child it is drawn over
    // the box.
    cover.SetParent(*screen, Keep::Local);
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Red));
    cover.SetParent({});
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(Blue));
    // Takes effect in the frame that Capture runs, unlike DestroyImmediate.
    Destroy(box);
    EXPECT_THAT(Capture().Pixel(50, 50), LooksLike(colors::White));
}

TEST_F(CanvasDrawing, ATranslucentLineIsEvenAtItsJoins) {
    ShowSmall(R"({"Line": {"color": [1, 0, 0, 0.5], "thickness": 12, "points": [[-40, 0], [0, 0], [20, 40]]}})");
    const Image picture = Capture();
    // The row runs along the first segment and across the join at x = 50. If the two segments were
    // painted over each other there, the overlap would be a deeper red, near (1, 0.25, 0.25).
    for (int x = 20; x < 54; ++x)
        EXPECT_THAT(picture.Pixel(x, 51), LooksLike(Color{1, 0.5, 0.5})) << x;
}

TEST_F(CanvasDrawing, RepeatsAndSlicesPictures) {
    Image stripe = Image::Filled(20, 20, Blue);
    // Colours the five leftmost columns red in all 20 rows: i % 5 is the column and i / 5 the row.
    for (int i = 0; i < 5 * 20; ++i)
        stripe.SetPixel(i % 5, i / 5, Red);
    const auto texture = std::make_shared<Texture>(stripe);
    // A uv width of 2 repeats the picture across the bar, so a copy is 50 pixels wide and its red
    // stripe 12.5. The second copy starts at x = 50, which makes 55 red, while 30 falls in the
    // blue of the first.
    ShowSmall(R"({"name": "Raw", "RectTransform": {"anchor": "topBar", "height": 50}, "RawImage": {"uv": [0, 0, 2, 1]}},
                 {"name": "Sliced", "RectTransform": {"anchor": "bottomBar", "height": 50}, "ImageView": {}})");
    Get<RawImage>("Raw").SetTexture(texture);
    // The 8-pixel edges keep their size, so red ends at x = 5 and pixel 10 is blue. Stretched as a
    // whole, the stripe would reach x = 25 and pixel 10 would be red.
    Get<ImageView>("Sliced").SetSprite({.texture = texture, .slices = {8, 8, 8, 8}});

    const Image picture = Capture();
    for (auto [at, color] : {std::pair{IVec2(55, 75), Red}, {{30, 75}, Blue}, {{2, 25}, Red}, {{10, 25}, Blue}})
        EXPECT_THAT(picture.Pixel(at.x, at.y), LooksLike(color)) << at.x;
}

TEST_F(CanvasDrawing, AWorldCanvasIsDrawnByTheCamerasThatSeeItsLayer) {
    Screen::Resize({540, 480});
    Spawn(R"({"position": [0, 0, -20], "Camera": {"clear": "Color", "background": "blue", "cullingMask": [3]}})");
    screen =
        Spawn(R"({"layer": 3, "rotation": [0, 35, 0], "Canvas": {"space": "world"}, "RectTransform": {"size": [12, 8]},
        "Panel": {"color": "red", "radius": 1}, "Text": {"text": "1204호\n<size=40%>거래불가세대 84m²", "size": 2,
        "align": "top", "color": "white", "outline": 0.06}})");
    // A little below the middle of the screen, on the panel but clear of the text, which is
    // aligned to the top.
    EXPECT_THAT(Capture().Pixel(270, 200), LooksLike(Red));

    // The camera's mask holds layer 3 alone, so the canvas drops out of its view and the
    // background remains.
    screen->SetLayer(4);
    EXPECT_THAT(Capture().Pixel(270, 200), LooksLike(Blue));
}

TEST_F(CanvasDrawing, CamerasRestOnlyBehindAWholeOpaqueCover) {
    Screen::Resize({100, 100});
    Spawn(R"({"Camera": {"clear": "Color", "background": "blue"}})");
    const std::pair<std::string_view, bool> cases[] = {
        {R"("Panel": {})", true},
        {R"("Panel": {"radius": 30})", false},
        {R"("Panel": {}, "CanvasGroup": {"alpha": 0.9})", false},
        {R"("Panel": {}, "RectTransform": {"size": 96})", false},
    };
    for (const auto& [cover, rests] : cases) {
        screen = Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{{{}}}]}})", cover));
        Capture();
        // One draw call means that the cover alone was drawn. Rounded corners, an alpha of 0.9 or
        // a size of 96 on a screen of 100 let something behind show through, so there the camera
        // must still draw.
        EXPECT_EQ(Service<RenderSystem>().Stats().drawCalls == 1, rests) << cover;
        DestroyImmediate(screen);
    }
    // With the cover gone the camera has to take up its work again.
    EXPECT_THAT(Capture().Pixel(0, 0), LooksLike(Blue));
}

/// The screen with every widget, on screens of several sizes.
class Gallery : public CanvasDrawing, public testing::WithParamInterface<IVec2> {
protected:
    Gallery() {
        Screen::Resize(GetParam());
        // Chosen before the gallery is made, so that its widgets are built with this theme.
        Theme::Select("hestara");
        screen = Instantiate(BuiltInAssets().Template("widgets/Gallery.json"));
        // Adds 19 copies of the row to the list, enough to scroll, and then runs a frame so that
        // they are laid out before a test measures or taps them.
        for (int number = 102; number <= 120; ++number)
            Instantiate(Get<Text>("Row"), Get("Page/Buildings/Content").Object()).SetText(fmt::format("{}동", number));
        RunFrames();
    }

    void TapText(std::string_view text) {
        const std::vector<VisibleText> texts = FindVisibleTexts();
        const auto found = std::ranges::find(texts, text, &VisibleText::text);
        // Needs an exact match among the texts now visible, and takes the first if several agree.
        // A failed assertion leaves only this helper, so the calling test goes on.
        ASSERT_NE(found, texts.end()) << text;
        Tap(found->screenRect.Center());
    }
};

TEST_P(Gallery, EveryWidgetAnswersToTouches) {
    std::vector<std::string> heard;
    // The name is captured by value because the loop variable is gone by the time a listener runs;
    // heard lives as long as the test body and is captured by reference.
    for (std::string name : {"Ask", "Call"})
        Get<Button>(name).clicked.Add([&, name] { heard.push_back(name); });
    for (std::string name : {"Pyeong", "Metres", "Shadows"})
        Get<Toggle>(name).valueChanged.Add([&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    Get<Dropdown>("Trade").valueChanged.Add([&](int index) { heard.push_back(fmt::format("Trade {}", index)); });
    // Half the height is added to both coordinates, which gives a point near the left end at
    // middle height, away from the label in the centre.
    const Vec2 onButton = RectOf("Ask").min + RectOf("Ask").Height() / 2;
    EXPECT_THAT(Capture().Pixel(int(onButton.x), int(onButton.y)), LooksLike(Theme::ColorOf("accent")));

    // Several taps must leave no entry: Call stays silent, a second tap on the chosen unit does
    // not switch it off, and opening the trade list is not a choice. Choosing metres is heard
    // twice, as Pyeong going off and Metres coming on.
    for (std::string_view text : {"문의하기", "전화", "제곱미터", "제곱미터", "매매", "월세", "월세", "문의하기"})
        TapText(text);  // The last only closes the list.
    Tap("Shadows");
    EXPECT_THAT(heard, testing::ElementsAre("Ask", "Pyeong false", "Metres true", "Trade 2", "Shadows true"));

    Drag(RectOf("Page/Form/Sun/Hour/Track/Handle").Center(), RectOf("Track").Center());
    EXPECT_EQ(Get<Slider>("Hour").Value(), 12);

    // The tap gives the field the focus, without which the typed text would have nowhere to go.
    TapText("단지 이름");
    Post(TextEvent{"한빛"});
    EXPECT_EQ(Get<TextField>("Name").GetText(), "한빛");
    // These pictures are not compared; they put the field in use and the opened list through the
    // renderer.
    Capture();
    TapText("월세");
    Capture();
}

TEST_P(Gallery, TheListCoastsSpringsBackAndFollowsItsBar) {
    ScrollView& list = Get<ScrollView>("Buildings");
    // Dragging starts on this very row, so a drag mistaken for a click would be reported here.
    Get<Button>("Row").clicked.Add([] { ADD_FAILURE() << "A drag is no click"; });
    const Vec2 row = RectOf("Row").Center(), step(0, RectOf("Row").Height() / 3);

    // Pulls the list down while it is already at its top: it gives way a little, then must spring
    // back to where it was.
    Drag(row, row - step);
    EXPECT_LT(RectOf("Row").Center().y, row.y - 2);
    RunSeconds(2);
    EXPECT_NEAR(RectOf("Row").Center().y, row.y, 0.01);

    // Drags up by one row height. The list keeps moving after release, and since the normalized
    // position falls towards 0 at the bottom, coasting shows as a further drop.
    Drag(row, row + 3.f * step);
    const float released = list.NormalizedPosition();
    EXPECT_GT(list.Velocity().y, 0);
    RunSeconds(5);
    EXPECT_LT(list.NormalizedPosition(), released - 0.05);
    // Exactly zero: the coasting must come to rest and not just fade.
    EXPECT_EQ(list.Velocity(), Vec2(0));
    EXPECT_THAT(Texts(), Not(Contains("101동")));

    // Pulling the handle to the lower end of its bar must bring the list to its end, where the
    // last row added is visible.
    Drag(RectOf("Page/Buildings/Scrollbar/Handle").Center(), RectOf("Page/Buildings/Scrollbar").min);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 0.001);
    EXPECT_THAT(Texts(), Contains("120동"));
}

// Two screens of the same shape at different scales, and one that is taller for its width.
INSTANTIATE_TEST_SUITE_P(Phones, Gallery, testing::Values(IVec2(540, 960), IVec2(1080, 1920), IVec2(1080, 2340)));

}  // namespace
}  // namespace plinth
