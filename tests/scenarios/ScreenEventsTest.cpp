/*
 * Taps through screens and compares the usage events that reached the service with expected lines.
 * Describe turns each request into one line of event type, screen name and key=value pairs, and
 * ExpectRecorded looks for each expected line among them once the sender is idle. The pairs keep
 * the order they have in the body, so the expected strings fix that order too. Shared runs of
 * pairs are therefore joined differently from event to event.
 */
#include "danji/screens/plan/HoWindowTagButton.h"
#include "engine/scene/Scenes.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "tests/scenarios/UnitVisit.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;

/// Its type, its screen, and in order the attributes that follow those of the user and the device.
std::string Describe(const sample::Request& request) {
    // One line stands for one request: the first event of the first batch item. A missing level
    // throws, while a missing type or screen name just leaves its place empty.
    const Json event = Json::parse(request.body).at("BatchItem").front().at("Events").front();
    const Json& attributes = event.at("Attributes");
    std::string line = event.value("EventType", "") + " " + attributes.value("screen_name", "");
    // Whatever stands up to and including hsid is dropped, so hsid must be among the attributes.
    // The values after it must be strings, or the conversion throws. A following dong of 101동 adds
    // " dong=101동".
    for (auto each = std::next(attributes.find("hsid")); each != attributes.end(); ++each)
        line += fmt::format(" {}={}", each.key(), each->get<std::string>());
    return line;
}

class ScreenEvents : public UnitVisit {
protected:
    /// Each of these has reached the service exactly once.
    void ExpectRecorded(std::initializer_list<std::string> expected) {
        // Reading the requests before the sender is idle could miss events that are still on their
        // way.
        WaitUntil([] { return !Service<AWSPinpointManager>().IsSending(); }, "the events to be sent");
        std::vector<std::string> lines;
        std::ranges::transform(service.Requests("/events"), std::back_inserter(lines), Describe);
        // A count of one rejects a lost event as well as one sent twice. Events that are not
        // listed are tolerated, and the order of the list is not checked.
        for (const std::string& line : expected)
            EXPECT_EQ(std::ranges::count(lines, line), 1) << line << "\namong\n" << Json(lines).dump(1);
    }

    void TapAndSettle(std::string_view name) {
        TapObject(name);
        Seconds(0.5);
    }
};

TEST_F(ScreenEvents, TellOfFiltersAndOfAVisitToAUnit) {
    Launch({.danjiId = "1002"});
    WaitFor(DanjiView);
    TapText("매물전체");
    TapAndSettle("trade_button");
    TapAndSettle("sys_item_button");
    TapText("101동");
    WaitFor(DongView);
    TapAndSettle("sys_ho_information_button");
    TapAndSettle("public_button");
    Enter("202호");
    TapAndSettle("open_ho_detail_button");
    TapAndSettle("agent_image_for_inquirable");
    TapAndSettle("btn_open");
    WaitFor(HoDetail);
    Seconds(0.5);
    const Vec2 tag =
        Service<Scenes>().Find("PlinthUI")->GetComponentsInChildren<HoWindowTagButton>().at(0)->Object().Position();
    // The tag's position counts y from the bottom and a tap counts it from the top, so y is
    // mirrored: on a screen 960 high, 300 becomes 660.
    Tap({tag.x, float(LaunchSpec().size.y) - tag.y});
    WaitFor(WindowView);
    Back();
    WaitFor(DongView);

    // The two runs hold the service type at different places: right after the complex in the
    // first, after dong and ho in the second. They cannot be swapped or merged.
    const std::string complex = " area_danji_id=1002 서비스구분=입주2년후";
    const std::string unit = " item_category=아파트 area_danji_id=1002 dong=101동 ho=202호 서비스구분=입주2년후";
    ExpectRecorded({
        "HS_SCREEN_CLICK 아파트plinth button_name=전체 dialog_name=타입정보" + complex,
        "HS_SCREEN_CLICK 아파트plinth button_name=아파트필터" + complex,
        "HS_SCREEN_CLICK 아파트plinth button_name=매매 dialog_name=아파트필터" + complex,
        "HS_SCREEN_CLICK 아파트동상세 button_name=마커값설정" + complex + " dong=101동",
        "HS_SCREEN_CLICK 아파트동상세 button_name=공시가격 dialog_name=마커값설정" + complex + " dong=101동",
        "HS_SCREEN_VIEW 전경뷰" + unit,
        "HS_SCREEN_CLICK 전경뷰 button_name=자세히보기" + unit,
        "HS_SCREEN_CLICK 전경뷰 button_name=중개사" + unit + " agent_id=501",
        "HS_SCREEN_CLICK 아파트호상세 button_name=전경뷰 dong=101동 ho=202호" + complex,
        "HS_SCREEN_CLICK 전경뷰 button_name=뒤로가기" + unit,
    });
}

TEST_F(ScreenEvents, AListingsCardAsksAboutItsUnitAndTellsOfItself) {
    Visit({.options = {{"ho_id", "401호"}, {"item_id", "10020001"}, {"useWebview", "false"}}});
    WaitText("홍길동 중개사");

    // By now the card shows its agent, so the unit has been asked about. A second request for the
    // same unit would fail here.
    EXPECT_THAT(service.Requests("/ho/21010401?tranType=trade"), SizeIs(1));
    ExpectRecorded({"HS_SCREEN_VIEW 전경뷰 area_danji_id=1002 dong=101동 ho=401호 item_category=아파트 "
                    "서비스구분=입주2년후 agent_id=501 status_value=등록완료"});
}

TEST_F(ScreenEvents, TellOfEachStepOfAnInquiry) {
    // The option's value is itself JSON text, passed as a string inside the launch options.
    VisitListing({.options = {{"pinpoint", R"({"hauth": "token", "verifiedPhone": true, "phone": "01011112222"})"}}});
    TapObject("inquire_button");
    TapText("문의 보내기");
    WaitText("문의를 보냈어요");
    // The order follows the dialogs: the first button asks to cancel and brings up the
    // confirmation, the second closes that, and the third acknowledges the completed inquiry
    // beneath it.
    for (const char* button : {"cancel_btn", "popup_close_btn", "sys_ok_btn"})
        TapAndSettle(button);

    const std::string click = "HS_SCREEN_CLICK 전경뷰", view = "HS_SCREEN_VIEW 전경뷰";
    // Each fragment begins with a space so that it can be appended to any other. Where agent_id
    // goes depends on the event: between unit and listing when the inquiry is being confirmed,
    // after both when the completed one is viewed.
    const std::string unit = " area_danji_id=1002 dong=101동 ho=402호 item_category=아파트 서비스구분=입주2년후";
    const std::string listing = " status_value=등록완료 item_id=C10020002 screen_status=지원";
    const std::string place = " dong=101동 ho=402호 item_id=C10020002";
    const std::string tail =
        " screen_status=지원 서비스구분=입주2년후 area_danji_id=1002 agent_id=502 status=업무중" + place;
    // The purchase line alone has another event type and carries the inquiry's id. The click line
    // without a button_name stands for the cancel confirmation itself, not for a press in it.
    ExpectRecorded({
        click + " button_name=문의하기 screen_status=지원 item_category=아파트" + place +
            " area_danji_id=1002 agent_id=502",
        view + " dialog_name=문의확인" + unit + " agent_id=502" + listing,
        click + " button_name=문의하기" + unit + " agent_id=502 dialog_name=문의확인" + listing,
        "ECOMMERCE_PURCHASE 전경뷰 item_category=아파트 content_type=문자 screen_status=지원 area_danji_id=1002 "
        "서비스구분=입주2년후" +
            place + " agent_id=502 inquiry_id=7001",
        view + " dialog_name=문의완료" + unit + listing + " agent_id=502 status=업무중",
        click + " button_name=상담취소 dialog_name=문의완료" + tail,
        click + " dialog_name=상담취소확인" + tail,
        click + " button_name=닫기 dialog_name=상담취소확인" + tail,
        click + " button_name=네알겠습니다 dialog_name=문의완료" + unit + " agent_id=502" + listing + " status=업무중",
    });
}

}  // namespace
}  // namespace plinth::danji
