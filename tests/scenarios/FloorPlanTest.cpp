/*
 * Opens a unit and checks its screens through the interface: the price card, the minimap, and the
 * floor plan with its window tags. Tests that need the plan go through OpenPlan from the window
 * view, then read the tags and named elements under PlinthUI. Most checks compare a position or
 * angle read before a gesture with the one read after it, so the order of reading and moving
 * matters.
 */
#include "danji/screens/plan/HoWindowTagButton.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "tests/scenarios/UnitVisit.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;

class FloorPlan : public UnitVisit {
protected:
    void OpenPlan() {
        TapObject("btn_open");
        WaitFor(HoDetail);
        Seconds(0.5);
    }

    static std::vector<Ref<HoWindowTagButton>> ShownTags() {
        return Service<Scenes>().Find("PlinthUI")->GetComponentsInChildren<HoWindowTagButton>();
    }

    static SceneObject& Element(std::string_view name) { return Service<Scenes>().Find("PlinthUI")->Require(name); }
};

TEST_F(FloorPlan, ThePriceCardExplainsItselfUntilAnyPress) {
    Visit({.options = {{"ho_id", "301호"}}});
    WaitText("헤스타라시세 매매 9.8억");
    const auto explains = [&] { return Matches(Contains(HasSubstr("실거래")))(VisibleTexts()); };

    // The button toggles the card: open, closed, open. The odd number of presses leaves it open
    // for the tap elsewhere below.
    for (const bool expanded : {true, false, true}) {
        TapObject("price_expand_button");
        EXPECT_EQ(explains(), expanded);
    }
    Tap({270, 450});
    EXPECT_FALSE(explains());
}

TEST_F(FloorPlan, TheMinimapIsDrawnOnceAndItsConeTurnsWithTheCamera) {
    Visit({.options = {{"ho_id", "301호"}}});
    Seconds(1);
    const float before = Element("Marker").LocalEulerAngles().z, yaw = Camera::Main()->Object().EulerAngles().y;
    Drive().Drag({400, 450}, {200, 450});
    Seconds(1);

    const float turn = DeltaAngle(yaw, Camera::Main()->Object().EulerAngles().y);
    EXPECT_GT(std::abs(turn), 5);
    // The cone turns against the camera's yaw: a turn of 30 degrees must change the marker's angle
    // by -30, give or take half a degree.
    EXPECT_NEAR(DeltaAngle(before, Element("Marker").LocalEulerAngles().z), -turn, 0.5f);
    // A camera with a target draws into a picture; none may still be running once the minimap is
    // drawn.
    for (const Ref<Camera>& camera : Service<Scenes>().FindComponents<Camera>())
        EXPECT_FALSE(camera->target && camera->IsActiveAndEnabled()) << camera->Object().Path();
}

TEST_F(FloorPlan, ADuplexIsLeftThroughAWindowOfItsUpperLevel) {
    Launch({.options = {{"dong_id", "106동"}, {"ho_id", "2801호"}}});
    WaitFor(WindowView);
    const float lowerEye = Camera::Main()->Object().Position().y;

    OpenPlan();
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"1F", "2F", "4/3개", "여기서 보는 전망은 어떨까요?"}));
    TapText("2F");
    Back();
    WaitFor(WindowView);
    Seconds(0.5);
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("1F"), Not(Contains("2F")))) << "going back keeps the level";

    OpenPlan();
    TapText("2F");
    Seconds(0.2);
    const Vec2 tag = ShownTags().at(0)->Object().Position();
    // Object positions count y from the bottom and taps count it from the top of the 960 high
    // screen, so a tag at y 700 is tapped at 260.
    Tap({tag.x, 960 - tag.y});
    WaitFor(WindowView);
    Seconds(0.5);
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("2F"), Not(Contains("1F"))));
    EXPECT_GT(Camera::Main()->Object().Position().y, lowerEye + 2);

    OpenPlan();
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("어떨까요")))) << "the hint is done";
}

TEST_F(FloorPlan, TheTagsPointOutwardsAndFollowZoomAndPan) {
    Visit({.options = {{"ho_id", "301호"}}});
    OpenPlan();
    ASSERT_THAT(ShownTags(), SizeIs(Gt(1u)));
    const Vec2 middle(270, 480);
    // A positive dot product means that the tag's dot points less than 90 degrees away from the
    // direction leading out of the middle.
    for (const Ref<HoWindowTagButton>& tag : ShownTags())
        EXPECT_GT(Dot(Vec2(tag->Object().Require("Dot").Up()), Vec2(tag->Object().Position()) - middle), 0);

    SceneObject& tag = ShownTags().front()->Object();
    const float distance = Distance(Vec2(tag.Position()), middle);
    TapObject("zoom_in_btn");
    Seconds(1.5);
    EXPECT_GT(Distance(Vec2(tag.Position()), middle), 1.5f * distance);
    EXPECT_TRUE(Element("zoom_out_btn").IsLive());

    const float x = tag.Position().x;
    Drive().Drag({200, 480}, {340, 480});
    EXPECT_GT(tag.Position().x, x + 10);
}

}  // namespace
}  // namespace plinth::danji
