/*
 * Drives the sale-information form and the chatbot behind it against the sample service, checking
 * both what the screen shows and what the service was asked. OpenForm takes each test from launch
 * through the exit popup to the form, and Ask carries on from there, so it needs OpenForm first.
 */
#include "engine/Engine.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "sample/service/Sinks.h"
#include "tests/scenarios/Viewer.h"

namespace plinth {
namespace {

using namespace testing;

/// The sale-information form, reached from the exit popup of the character choice.
class ModelhouseInquiry : public Viewer {
protected:
    void OpenForm(std::string source = "") {
        Launch({.mode = "Modelhouse",
                .options = {{"modelhouse_id", "101"}, {"campaign_id", "5001"}, {"mkt_source", std::move(source)}}});
        Drive().WaitState("CharacterSelect");
        WaitText("입장하기");
        Drive().PressKey("Escape");
        TapText("떠나기 전에 분양정보 받기");
        WaitText("약관에 모두 동의");
    }

    void Ask(const std::string& phone) {
        TapObject("phone_input");
        Type(phone);
        Drive().PressKey("Return");
        Seconds(0.3);
        TapText("약관에 모두 동의");
        TapText("신청하기");
    }

    // Waits for the sender to go idle before reading, since an event still under way would be
    // missing from the list. From each request it takes the first event of the first batch item
    // and no further one.
    std::vector<std::string> Events() {
        WaitUntil([] { return !Service<AWSPinpointManager>().IsSending(); }, "the events to be sent");
        std::vector<std::string> names;
        for (const sample::Request& request : service.Requests("/events"))
            names.push_back(Json::parse(request.body).at("BatchItem").front().at("Events").front().dump());
        return names;
    }
};

TEST_F(ModelhouseInquiry, ANumberAndTheConsentsAskForSaleInformationOnce) {
    OpenForm();
    TapObject("phone_input");
    Type("01012345678");
    Drive().PressKey("Return");
    Seconds(0.3);
    EXPECT_THAT(VisibleTexts(), Contains("010-1234-5678"));
    TapText("약관에 모두 동의");
    TapText("신청하기");
    WaitText("신청 완료");

    const std::vector<sample::Request> asked = service.Requests("/pre_consulting");
    // Stops the test on any other count, because asked[0] is read next.
    ASSERT_EQ(asked.size(), 1u);
    const Json body = Json::parse(asked[0].body);
    // The number is shown with hyphens but sent as bare digits.
    EXPECT_EQ(body["user_phone"], "01012345678");
    EXPECT_EQ(body["campaign_id"], 5001);
    EXPECT_THAT(Events(), Contains(AllOf(HasSubstr("APART_PURCHASE"), HasSubstr(R"("section_name":"캐릭터선택")"),
                                         HasSubstr(R"("campaign_offer_id":"7001")"))));
}

TEST_F(ModelhouseInquiry, ARefusalShowsTheServersReason) {
    OpenForm();
    Ask(std::string(sample::RefusedPhone));
    WaitText("이미 신청하신 번호입니다");
    EXPECT_THAT(VisibleTexts(), Not(Contains("신청 완료")));
}

TEST_F(ModelhouseInquiry, TheChatbotHasTheSourceAsOneValueAndClosesAtThePagesWord) {
    OpenForm("a&b");
    TapText("챗봇 상담");
    WaitUntil([&] { return !service.Requests("/offer/chat-bot/page.js").empty(); }, "the chatbot's page");
    // The ampersand has to arrive as %26; left bare it would end mkt_source at "a" and begin a
    // second parameter.
    EXPECT_THAT(service.Requests("/offer/chat-bot").at(0).target, EndsWith("/offer/chat-bot?mkt_source=a%26b"));
    // The form's own text vanishing shows that the chatbot covers it, and its return below shows
    // that the chatbot has closed.
    WaitUntil([&] { return std::ranges::count(VisibleTexts(), "약관에 모두 동의") == 0; }, "the chatbot over the form");

    // The page's own close button, at the right of its header, once the page is on show.
    Seconds(1);
    Tap({495, 45});
    WaitUntil([&] { return std::ranges::count(VisibleTexts(), "약관에 모두 동의") > 0; }, "the form again");
}

}  // namespace
}  // namespace plinth
