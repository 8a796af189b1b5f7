/*
 * Sends inquiries about a listing and checks what the user sees against what the sample service
 * received. One test enters a number and consents, one makes the service fail, and one verifies a
 * phone on a web page and ends in a request for a video call. Faults are injected just before the
 * step they should hit, and the recorded requests are read afterwards.
 */
#include "engine/system/Log.h"
#include "tests/scenarios/UnitVisit.h"

namespace plinth::danji {
namespace {

using namespace testing;
using sample::Fault;

constexpr const char* Shorts = "HoShortsWebView";
constexpr const char* PhonePage = "PhoneAuthWebView";
constexpr const char* Completed = "문의를 보냈어요";

class Inquiry : public UnitVisit {
protected:
    // Each body is parsed and written out again, so the search text can be given in compact JSON
    // however the request was spaced.
    bool WasRecorded(std::string_view text) {
        return std::ranges::any_of(service.Requests("/events"), [&](const sample::Request& request) {
            return Json::parse(request.body).dump().find(text) != std::string::npos;
        });
    }
};

TEST_F(Inquiry, ALoggedOutUserGivesANumberAndConsentsAndFindsTheNumberNextTime) {
    const LaunchSpec spec{.options = {{"ho_id", "402호"}, {"item_id", "10020002"}, {"pinpoint", User("", false)}}};
    Visit(spec);
    TapInPage(Shorts, "inquire");
    WaitText("연락받을 번호를 알려 주세요");
    Type("01012345678");

    TapObject("open_terms_button");
    TapObject("third_terms_button");
    WaitPageText("TermsWebView", "제3자");
    // The ampersand must arrive as part of the value; left unescaped, it would end the parameter
    // after the 7.
    EXPECT_EQ(service.Requests("/agree/v2/user-thirdparty-sms/index.html").at(0).Field("user_no"), "7&8");
    TapObject("Close_right");

    // Consent to the private terms alone is not enough: confirming must not lead on to the sending
    // step.
    TapObject("private_terms_toggle");
    TapObject("popup_confirm_button");
    EXPECT_THAT(VisibleTexts(), Not(Contains("문의 보내기")));
    TapObject("all_terms_toggle");
    TapObject("popup_confirm_button");
    TapText("문의 보내기");
    WaitText("1시간 안에");
    EXPECT_THAT(VisibleTexts(), Contains("010-1234-5678"));
    WaitUntil([&] { return WasRecorded(R"("inquiry_id":"7001")"); }, "the purchase event");

    ASSERT_THAT(service.Requests("/messages"), SizeIs(1));
    const Json sent = Json::parse(service.Requests("/messages")[0].body);
    // Comparing the written JSON also checks types: the key is a string and the receivers are an
    // array of strings.
    EXPECT_EQ(Json::array({sent["messaging_job"], sent["key"], sent["receivers"], sent["issuer"]}).dump(),
              R"(["제휴매물문의","10020002",["502"],"01012345678"])");
    Back();
    Frames(2);
    EXPECT_THAT(VisibleTexts(), AllOf(Not(Contains(Completed)), Contains("성춘향 중개사")));

    // The same launch again, now expecting the number typed in the first visit to be filled in.
    VisitListing(spec);
    TapObject("inquire_button");
    WaitText("01012345678");
}

TEST_F(Inquiry, OnlyAnInquiryThatArrivedLooksSent) {
    VisitListing({.theme = "norvale", .options = {{"pinpoint", User("token", true)}}});
    const std::pair<Fault, const char*> failures[] = {
        {Fault::Status(400, R"({"message": "이미 문의한 매물입니다"})"), "이미 문의한 매물입니다"},
        {Fault::Status(500), "알 수 없는 오류"},
    };
    Drive().patienceSeconds = 90;  // A server error is tried again for a minute.
    for (const auto& [fault, toast] : failures) {
        service.Inject("/messages", fault);
        TapObject("inquire_button");
        TapText("문의 보내기");
        WaitUntil(
            [&] {
                // Checked on every poll, so even a brief look of success during the retries fails
                // the test.
                EXPECT_THAT(VisibleTexts(), Not(Contains(Completed)));
                return Value(VisibleTexts(), Contains(toast));
            },
            toast);
        Seconds(1);
        EXPECT_THAT(VisibleTexts(), Not(Contains(AnyOf("상담 취소", "문의 보내기"))));
    }

    service.Heal();
    // Only the listing's own request fails now. The inquiry itself arrives, so it must still look
    // sent.
    service.Inject("/items/10020002", Fault::Status(500));
    TapObject("inquire_button");
    TapText("문의 보내기");
    WaitText(Completed);
    EXPECT_THAT(VisibleTexts(), Contains("010-1111-2222"));
}

TEST_F(Inquiry, VerifyingThePhoneInTheSecondUnitLeadsToAVideoCallAndLeaksNoToken) {
    // The characters after s3cret change when escaped, but s3cret does not, so searching for it
    // finds the token in plain and in escaped form.
    const std::string token = "s3cret+&/ =";
    Visit({.stage = "dev", .options = {{"ho_id", "301호"}, {"pinpoint", User(token, false)}}});
    // Shared with the listener, which is not removed here and may still write after this function
    // has ended.
    const auto log = std::make_shared<std::string>();
    Log::Written().Add([log](LogLevel, std::string_view text) { *log += text; });
    WaitText("홍길동 중개사");
    Back();
    WaitFor(DanjiCameraState::DongView);
    Enter("202호");

    // The first answer has no content and leads to the retry button; the second request goes
    // through.
    service.Inject("/phoneVerification", Fault::Status(204).Times(1));
    TapObject("inquire_button_for_inquirable");
    TapText("재시도");
    TapInPage(PhonePage, "phone");
    // Typing goes to whatever has the focus, so the field must have it first.
    AskPage(PhonePage, "document.activeElement.id == 'phone'");
    Type("01098765432");
    TapInPage(PhonePage, "next");
    AskPage(PhonePage, "document.activeElement.id == 'code'");
    Type("123456");
    TapInPage(PhonePage, "next");
    WaitExit();

    EXPECT_THAT(Heard(), Contains(AllOf(StartsWith(R"({"eventName":"requestVideoCall","params":{"agentId":501,)"),
                                        HasSubstr("202호"))));
    EXPECT_EQ(service.Requests("/phoneVerification").back().Field("hauth"), token);
    EXPECT_THAT(*log + Json(Drive().Events()).dump(), Not(HasSubstr("s3cret")));
    // The phone verification request has to carry the token; in other requests it may not appear
    // in target, body or headers.
    for (const sample::Request& request : service.Requests(""))
        if (!request.path.ends_with("/phoneVerification"))
            EXPECT_THAT(request.target + request.body + Json(request.headers).dump(), Not(HasSubstr("s3cret")))
                << request.path;
}

}  // namespace
}  // namespace plinth::danji
