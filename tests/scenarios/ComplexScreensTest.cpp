/*
 * Drives the screens of a complex as a user does, by taps, drags and the back key, and reads the
 * visible texts to see what happened. Open brings the viewer to the overview and EnterBuilding
 * goes on into building 101. Shows lets the screen settle before looking for part of a text, while
 * VisibleTexts is used directly where a whole text counts. Sheets that a test opens itself go
 * through Screens. Faults for the sample service are injected before Open, so that the launch
 * already meets them.
 */
#include "danji/camera/tour/DanjiHoTourGuides.h"
#include "danji/screens/DanjiUI.h"
#include "danji/screens/hud/HoInformationPopup.h"
#include "danji/screens/hud/HoRoomTypeSelect.h"
#include "danji/screens/hud/SaleTypePopup.h"
#include "danji/screens/sun/DanjiDateController.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/sky/Sky.h"
#include "tests/scenarios/Viewer.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;

class ComplexScreens : public Viewer {
protected:
    void Open(std::string danjiId) {
        Launch({.danjiId = std::move(danjiId)});
        WaitFor(DanjiView);
        Seconds(1);
    }

    // Must start from the overview with the title of building 101 in sight, since the title is
    // what gets tapped.
    void EnterBuilding() {
        TapText("101동");
        WaitFor(DongView);
        Seconds(1);
    }

    void Back() {
        Drive().PressKey("Escape");
        Frames(2);
    }

    // Matches part of a text, so a negative check also rules out longer texts that contain it.
    bool Shows(const std::string& text) {
        Seconds(0.5);
        return Matches(Contains(HasSubstr(text)))(VisibleTexts());
    }

    static IUICollection& Screens() {
        // The using declaration makes the inherited member accessible through Access. The pointer
        // taken from it still belongs to the base class, so it can be applied to a DanjiUI without
        // a cast.
        struct Access : ScreenUI {
            using ScreenUI::UICollection;
        };
        return (*Service<Scenes>().FindComponents<DanjiUI>().at(0).*&Access::UICollection)();
    }

    /// The compass point that is nearest to the middle of the screen.
    static std::string Heading() {
        // The map sorts by distance from the middle, so its first entry is the nearest point. With
        // no compass in sight the result is empty.
        std::map<float, std::string> byOffset;
        for (const VisibleText& text : FindVisibleTexts())
            if (text.object->Parent()->Name() == "sys_compass")
                byOffset[std::abs(text.screenRect.Center().x - float(LaunchSpec().size.x) / 2)] = text.text;
        return byOffset.empty() ? "" : byOffset.begin()->second;
    }
};

TEST_F(ComplexScreens, ChipsNarrowTheSceneAndFollowTheAreaUnit) {
    Open("1001");
    EXPECT_TRUE(Shows("전체 9개 타입"));

    TapText("59Am²");
    EXPECT_TRUE(Shows("72세대   59Am²타입"));
    // The title of building 101 must go with 59A alone and come back once 112A is chosen as well.
    EXPECT_THAT(VisibleTexts(), Not(Contains("101동")));

    TapText("112Am²");
    TapObject("UnitButton");
    // A pyeong is about 3.3 m², so 59 turns into 18 and 112 into 34. The summary names the first
    // type and counts the other one.
    EXPECT_TRUE(Shows("18A평외 1개 타입"));
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"34A평", "101동"}));

    TapObject("select_all_button");
    EXPECT_TRUE(Shows("전체 9개 타입"));
}

TEST_F(ComplexScreens, ManyChipsUnfoldAndFoldAgainOnEnteringABuilding) {
    service.Inject("/danji/1002", sample::Fault::Edit([](Json& reply) {
                       Json& types = reply["data"]["roomTypes"];
                       // Adds twelve types with ids 900 to 911 and names 300 to 311. The ids
                       // differ so that each is a type of its own, and 311, being the last, is the
                       // one hidden while the chips are folded.
                       for (int i = 0; i < 12; ++i) {
                           Json type = types[0];
                           type["roomTypeId"] = 900 + i;
                           type["임대여부"] = false;
                           type["name"] = type["roomTypeTitle"]["m2"] = std::to_string(300 + i);
                           types.push_back(type);
                       }
                   }));
    Open("1002");
    EXPECT_FALSE(Shows("311m²"));
    TapText("타입 더보기");
    EXPECT_TRUE(Shows("311m²"));

    EnterBuilding();
    // The list was left unfolded in the overview, so finding it folded here shows that entering
    // resets it.
    EXPECT_FALSE(Shows("311m²"));
    TapText("타입 더보기");
    EXPECT_TRUE(Shows("311m²"));
}

TEST_F(ComplexScreens, TheBarFiltersListingsByTradeType) {
    Open("1001");
    TapText("매물전체");
    TapObject("trade_button");
    // The second tap does not clear the only choice: adding charter afterwards gives both types.
    // With rental all three are chosen, and the label returns to the one for all listings.
    TapObject("trade_button");
    TapObject("charter_button");
    EXPECT_TRUE(Shows("매매/전세"));
    TapObject("rental_button");
    EXPECT_TRUE(Shows("매물전체"));

    Tap({500, 930});
    EXPECT_FALSE(Shows("월세")) << "a press on the scene closes the list";
}

TEST_F(ComplexScreens, TheBarOffersThePriceChoiceEvenWhenTheAgentsCannotBeFetched) {
    // Without the agents the bar has no listing filter, but the price choice must not depend on
    // them.
    service.Inject("/partners-info", sample::Fault::Status(500));
    Open("1002");
    EnterBuilding();
    EXPECT_FALSE(Shows("매물전체"));

    TapObject("sys_ho_information_button");
    EXPECT_FALSE(Shows("분양가"));
    TapText("공시가격");
    Seconds(0.5);
    EXPECT_EQ(UiHelper::State().PriceType, UnitPriceType::DanjiHoPublicPrice);
    // Exactly one match means that the list has closed and only the button still carries the
    // chosen text.
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("공시가격").Times(1), Not(Contains("시세"))));
}

TEST_F(ComplexScreens, TheCompassFollowsTheCamera) {
    Open("1002");
    constexpr std::array Points{"북", "북동", "동", "남동", "남", "남서", "서", "북서"};
    std::set<std::string> seen;
    for (int turn = 0; turn < 6; ++turn) {
        Drive().Drag({100, 800}, {440, 800});
        // Lets the turn run out, so that the camera and the compass are read at rest.
        Seconds(2);
        const float yaw = Camera::Main()->Object().EulerAngles().y;
        // Eight points lie 45 degrees apart, and the remainder joins the ends: 350 / 45 rounds to
        // 8, which wraps to 0, north.
        EXPECT_EQ(Heading(), Points[std::size_t(std::lround(yaw / 45)) % Points.size()]) << yaw;
        seen.insert(Heading());
    }
    // A camera that never moved would pass the comparisons above, so several headings must have
    // come up.
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(ComplexScreens, BackLeadsOutOneViewAtATimeAndIsIgnoredInFlight) {
    Open("1003");
    EXPECT_FALSE(Shows("매물전체")) << "a complex on presale has no listings to filter";
    EnterBuilding();
    TapText("602호");
    WaitFor(WindowView);
    EXPECT_TRUE(Shows("101동 602호"));
    TapText("602호 자세히 보기");
    EXPECT_EQ(WaitMessage("openModal")["data"]["screenName"], "HomeAptHoDetailScreenForPlinth");

    TapObject("btn_open");
    WaitFor(HoDetail);
    for (const DanjiCameraState view : {WindowView, DongView, DanjiView}) {
        Seconds(1);
        Back();
        // The second press comes while the camera is still flying and must do nothing; if it
        // counted, a view would be skipped.
        Back();
        WaitFor(view);
    }
    // The last extra press was made in flight too, so the question about leaving must not have
    // appeared yet. The next press, made at rest, brings it up.
    EXPECT_FALSE(Shows("그만보기"));
    Back();
    EXPECT_TRUE(Shows("그만보기"));
}

TEST_F(ComplexScreens, ALaunchIntoAUnitTellsOfItsRoomsAndCanStepBack) {
    // The options name a building and a unit, so the launch ends at the unit's window without any
    // taps.
    Launch({.danjiId = "1001", .options = {{"dong_id", "101동"}, {"ho_id", "301호"}}});
    WaitFor(WindowView);
    WaitText("3/2개");
    TapObject("BackButton");
    WaitFor(DongView);
    EXPECT_FALSE(Shows("3/2개"));
    EXPECT_TRUE(Shows("59Am²"));
}

// The pad of arrows floats in the room and sinks as the eye looks up, towards the minimap's corner.
TEST_F(ComplexScreens, TheWalkingPadStaysClearOfTheMinimapWhereverTheEyeLooks) {
    // Where an item stands on the screen, in pixels.
    const auto shown = [](SceneObject& item) {
        const Rect local = item.Require<RectTransform>().LocalRect();
        const Ref<Canvas> canvas = item.GetComponentInParent<Canvas>();
        // Starts inside out, so the first corner sets both ends.
        Rect area{Vec2(Infinity), Vec2(-Infinity)};
        // Needs all four corners, because an item turned in the room may have its outermost pixels
        // at any of them.
        for (const Vec2& corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec3 world = item.TransformPoint(Vec3(corner, 0));
            // On an overlay canvas world positions are pixels already; on others they have to be
            // projected through the canvas's camera.
            const Vec2 pixel = canvas->IsOverlay() ? Vec2(world) : Vec2(canvas->EventCamera()->WorldToScreen(world));
            area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
        }
        return area;
    };

    for (const IVec2& size : {IVec2(540, 960), IVec2(1080, 2340)}) {
        // Launches anew for each size, as the pad and the minimap must stay apart on a short
        // screen and on a tall one.
        Launch({.danjiId = "1001", .options = {{"dong_id", "102동"}, {"ho_id", "702호"}}, .size = size});
        WaitFor(WindowView);
        Seconds(2);
        const Vec2 screen(size);
        // Level, then looking up as far as the eye goes, then down as far.
        for (const float drag : {0.f, 0.3f, 0.3f, 0.3f, -0.3f, -0.3f, -0.3f, -0.3f}) {
            // Drags run around 0.55 of the height: 0.3 goes from 0.40 to 0.70, and -0.3 the other
            // way.
            if (drag != 0)
                Drive().Drag(screen * Vec2(0.5f, 0.55f - drag / 2), screen * Vec2(0.5f, 0.55f + drag / 2));
            Seconds(1);
            // With a few pixels between them.
            const Rect card = shown(*Service<Scenes>().Find("minimap"));
            const Rect minimap{card.min - 4.f, card.max + 4.f};
            SceneObject& pad = Service<Scenes>().FindComponent<DanjiHoTourGuides>()->Object();
            for (const char* arrow : {"Left", "Back"})
                EXPECT_FALSE(shown(*pad.FindChild(fmt::format("Arrows/{}/Button", arrow))).Intersects(minimap))
                    << EulerAngles(Camera::Main()->Object().Rotation()).x << " degrees down";
        }
    }
}

TEST_F(ComplexScreens, TheTradeTypeSheetChangesTheFilterOnlyWhenConfirmed) {
    Open("1001");
    Screens().Open<SaleTypePopup>();
    TapObject("rental_default_state");
    EXPECT_TRUE(Shows("월세 9개 매물보기"));
    // Leaving by the back key drops the choice, so the bar still names all listings.
    Back();
    EXPECT_TRUE(Shows("매물전체"));

    Screens().Open<SaleTypePopup>();
    TapObject("trade_default_state");
    TapText("매매 22개 매물보기");
    Seconds(0.5);
    // Compares whole texts, so the button of the sheet, which contains the same word, could not
    // satisfy it.
    EXPECT_THAT(VisibleTexts(), Contains("매매"));

    Screens().Open<SaleTypePopup>();
    TapText("매물 숨기기");
    EXPECT_TRUE(Shows("매물숨김"));
}

TEST_F(ComplexScreens, TheSheetsOfPanelValuesAndRoomTypesCloseOnAChoice) {
    Open("1001");
    EnterBuilding();
    Screens().Open<HoInformationPopup>();
    TapText("호정보");
    EXPECT_EQ(UiHelper::State().PriceType, UnitPriceType::None);
    EXPECT_FALSE(Shows("공시가격"));

    const std::vector<RoomTypeData>& types = UiHelper::State().EnableRoomTypes;
    HoRoomTypeSelect::HoRoomTypeSelectParam units;
    // Four units but only two entries expected: the repeated type is listed once and the id 0 not
    // at all.
    for (const int roomTypeId : {types[1].roomTypeId, types[1].roomTypeId, 0, types[0].roomTypeId})
        units.Data.emplace_back().meta.룸타입id = roomTypeId;
    EXPECT_EQ(Screens().Open<HoRoomTypeSelect>(units).FindAll<HoRoomType>().size(), 2u);
    TapText(types[1].name);
    EXPECT_FALSE(Screens().Find<HoRoomTypeSelect>());
}

TEST_F(ComplexScreens, TheSeasonPickerSetsTheDayAndCloses) {
    Open("1002");
    Screens().Open<DanjiDateController>();
    TapObject("fall");
    EXPECT_EQ(Service<Scenes>().FindComponents<Sky>().at(0)->clock.day, 288);
    EXPECT_FALSE(Shows("계절 선택"));

    // Opened again, the picker must mark fall, so the choice has to outlive the closed sheet.
    EXPECT_TRUE(Screens().Open<DanjiDateController>().IsActive("fall_select"));
    Back();
    EXPECT_FALSE(Shows("계절 선택"));
}

}  // namespace
}  // namespace plinth::danji
