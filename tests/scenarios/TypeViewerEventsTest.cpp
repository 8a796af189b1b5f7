/*
 * Walks one fixed route through the viewer of unit types and checks the analytics events that it
 * leaves behind. OpenTheViewer brings the tour to the point where the viewer is open, and the test
 * then presses its controls and waits for each new view through the screen's state. The events are
 * compared at the end against a table of name and attributes. An event without a row in that table
 * goes unnoticed, so a new step on the route needs a row to be checked.
 */
#include "engine/assets/Json.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"

#include "tests/scenarios/Viewer.h"

namespace plinth {
namespace {

using namespace testing;
using modelhouse::ModelhouseObjectVRUI;
using enum ModelhouseObjectVRUI::ObjectVRUIState;

/// The tour of model house 101 with analytics on, as the host app launches it.
class TypeViewerEvents : public Viewer {
protected:
    void OpenTheViewer() {
        Launch({.mode = "Modelhouse",
                .options = {{"modelhouse_id", "101"}, {"campaign_id", "5001"}, {"pinpoint", AnonymousAnalytics()}}});
        WaitText("입장하기");
        TapText("입장하기");
        Drive().WaitState("MetaMain");
        WaitText("화면을 누르면 시작해요");
        Seconds(2);
        TapText("화면을 누르면 시작해요");
        Seconds(0.5);
        // The first tap walks the avatar up to the beacon, the second opens it.
        TapObject("ObjectVRBeacon");
        WaitText("타입별 세대 보기");
        TapObject("ObjectVRBeacon");
        TapObject("tutorial");
    }

    // The lookup includes inactive objects, and its result is dereferenced unchecked, so the
    // viewer's scene has to be loaded first.
    static ModelhouseObjectVRUI& Screen() {
        return *Service<Scenes>().FindComponent<ModelhouseObjectVRUI>(Inactive::Include);
    }
    // Hides the inherited WaitFor, which takes camera states; in this fixture the name means the
    // viewer's own state.
    void WaitFor(ModelhouseObjectVRUI::ObjectVRUIState state) {
        WaitUntil([&] { return Screen().State() == state; }, "the viewer's next view");
    }

    /// Slides a finger along the slider from its right end to its left, as a person moves it to the lowest floor.
    void SlideToTheLeftEnd(std::string_view name) {
        const Rect track = Screen().Object().Require<RectTransform>(name).WorldRect();
        // World rectangles count y upwards and touches count it from the top, so the centre is
        // flipped: on a screen 1920 high, a track centred at 300 is touched at 1620.
        const float top = float(plinth::Screen::Height()) - track.Center().y;
        // Starts 4 pixels inside the right end, to land on the slider, and runs 40 past the left
        // end, so that the finger doesn't stop short of the lowest value.
        Drive().Drag({track.max.x - 4, top}, {track.min.x - 40, top});
    }
};

// The beacon, the complex's controls and the window's floors each report under the viewer's names, once.
TEST_F(TypeViewerEvents, TheViewerCountsItsViewsAndControlsWithEveryAttribute) {
    OpenTheViewer();
    TapObject("topview_button");
    Seconds(1);
    TapObject("topview_button");
    Seconds(1);
    // Two taps because the filter starts switched on: the first reports "off", the second "on",
    // and the tower's units are all let through again before the menu is used.
    TapText("63A");
    TapText("63A");
    TapObject("hamberger_menu");
    TapObject("tower_roomtypes/category_roomtype_entry(Clone)/entry");
    WaitFor(PlanView);
    Seconds(1);
    TapObject("windowview_button");
    WaitFor(WindowView);
    // The view's state changes before its floors are there, and the slider is of use once the
    // loading sign has gone.
    WaitUntil([] { return !Screen().Object().Require("loading").ActiveSelf(); }, "the floors");
    SlideToTheLeftEnd("Slider");
    // The lowest floor is 2, the same number that the drag's event must carry as status_value.
    EXPECT_THAT(VisibleTexts(), Contains("2층"));

    // The tap that opens the viewer is still reported under the tour's screen name; the later rows
    // carry the viewer's.
    constexpr const char* Tour = "분양3D투어";
    constexpr const char* Types = "분양3D투어타입정보보기";
    constexpr const char* Harbour = "코르반타하버뷰";
    const std::pair<const char*, Attributes> expected[] = {
        {"HS_SCREEN_VIEW", {{"screen_name", Types}, {"ad_name", Harbour}, {"section_name", "단지"}}},
        {"HS_SCREEN_CLICK", {{"screen_name", Tour}, {"ad_name", Harbour}, {"button_name", "타입정보보기"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Types}, {"ad_name", Harbour}, {"button_name", "스카이뷰"}, {"status", "on"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Types}, {"ad_name", Harbour}, {"button_name", "스카이뷰"}, {"status", "off"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Types},
          {"ad_name", Harbour},
          {"dialog_name", "필터"},
          {"button_name", "63A"},
          {"section_name", "타워"},
          {"status", "off"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Types},
          {"ad_name", Harbour},
          {"dialog_name", "필터"},
          {"button_name", "63A"},
          {"section_name", "타워"},
          {"status", "on"}}},
        {"HS_SCREEN_CLICK", {{"screen_name", Types}, {"ad_name", Harbour}, {"button_name", "단지메뉴"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Types},
          {"ad_name", Harbour},
          {"section_name", "단지메뉴"},
          {"button_name", "63A"},
          {"dialog_name", "타워"}}},
        {"HS_SCREEN_VIEW", {{"screen_name", Types}, {"ad_name", Harbour}, {"section_name", "타입"}}},
        {"HS_SCREEN_VIEW", {{"screen_name", Types}, {"ad_name", Harbour}, {"section_name", "전망"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Types},
          {"ad_name", Harbour},
          {"section_name", "전망"},
          {"button_name", "층드래그"},
          {"status_value", "2"}}},
    };
    // Attributes are compared as a whole, so an event with one too many or one missing doesn't
    // count. That also keeps the two 63A filter rows apart, which differ in status alone.
    const auto sent = [&](const std::pair<const char*, Attributes>& event) {
        return std::ranges::count_if(RecordedEvents(), [&](const auto& found) {
            return found.first == event.first && found.second == event.second;
        });
    };
    // Each is sent on its own, so they arrive in any order.
    WaitUntil([&] { return std::ranges::all_of(expected, [&](const auto& event) { return sent(event) > 0; }); },
              "every event");
    // The wait above is content with one or more of each; this is where a second copy fails.
    for (const auto& event : expected)
        EXPECT_EQ(sent(event), 1) << event.first << " " << Json(event.second).dump();
    TakeErrors();
}

}  // namespace
}  // namespace plinth
