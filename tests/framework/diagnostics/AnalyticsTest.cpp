#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/util/Text.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth {

namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;

constexpr const char* EventsPath = "/v1/apps/app/events";
constexpr const char* Credentials =
    R"({"IdentityId": "id", "Credentials": {"AccessKeyId": "AK", "SecretKey": "SK", "SessionToken": "ST"}})";

class AnalyticsTest : public FrameworkTest {
protected:
    AnalyticsTest() {
        server.On("/", Reply{.body = Credentials});
        server.On(EventsPath, Reply{.status = 202});
        UseSettings({{"analytics", {{"cognitoEndpoint", server.Url()}, {"pinpointEndpoint", server.Url()}}}});
        Analytics().RecordExceptionHandler.Add([this](const std::exception&) { ++failures; });
        Analytics().Init({.campaignId = "host's", .Region = "eu-1", .AppId = "app", .Hauth = "secret"});
    }

    static AWSPinpointManager& Analytics() { return Service<AWSPinpointManager>(); }
    static void Click(const EventAttributes& attributes = {}) {
        RecordEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_APT_DONG, attributes);
    }
    void Settle() {
        RunUntil([] { return !Analytics().IsSending(); });
    }
    Json LastEvent() {
        return Json::parse(server.Requests(EventsPath).back().body)["BatchItem"].front()["Events"].front();
    }

    LoopbackServer server;
    int failures = 0;
};

}  // namespace

TEST_F(AnalyticsTest, EventsAreSignedAndCarryTheFixedAttributesFirst) {
    Click({{"button", "sun"}});
    Click({{"button", "sun"}});
    Settle();
    ASSERT_THAT(server.Requests(EventsPath), SizeIs(2));
    EXPECT_THAT(server.Requests("/"), SizeIs(2)) << "one identity and one set of credentials serve both";

    const auto request = server.Requests(EventsPath)[0];
    EXPECT_THAT(request.Header("Authorization"), ContainsRegex("Credential=AK/[0-9]+/eu-1/mobiletargeting/"));
    EXPECT_EQ(request.Header("X-Amz-Security-Token"), "ST");
    EXPECT_THAT(request.body, Not(HasSubstr("secret")));

    Json event = LastEvent();
    std::vector<std::string> keys;
    for (const auto& attribute : event["Attributes"].items())
        keys.push_back(attribute.key());
    EXPECT_THAT(keys, ElementsAre("adId", "uuid", "user_no", "appVersion", "platform", "business_type", "screen_name",
                                  "make", "model", "modelVersion", "platformVersion", "plinth_build_guid", "deviceIP",
                                  "timezone", "hsid", "ad_code", "button"));
    EXPECT_EQ(event["EventType"], "HS_SCREEN_CLICK");
    EXPECT_EQ(event["Attributes"]["screen_name"], "아파트동상세");
    EXPECT_EQ(event["Timestamp"], "2025-05-15T03:00:00.0000000Z");
    EXPECT_EQ(failures, 0);
}

TEST_F(AnalyticsTest, AnAttributeGivenTwiceFailsItsEvent) {
    Click({{"screen_name", "mine"}});
    Click({{"ad_code", "mine"}});
    Settle();
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(server.Requests(EventsPath), IsEmpty());
}

TEST_F(AnalyticsTest, AnEventAfterTheEndIsReported) {
    Analytics().Release();
    Click();
    Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(server.Requests(EventsPath), IsEmpty());
}

TEST_F(AnalyticsTest, AServiceThatIsDownFailsEachEvent) {
    server.On(EventsPath, Reply{.status = 503});
    Click();
    Settle();
    EXPECT_EQ(failures, 1);

    server.On("/", Reply{.status = 400});
    Analytics().SetSettings(Analytics().Settings());
    Click();
    Click();
    Settle();
    EXPECT_EQ(failures, 3);
}

TEST_F(AnalyticsTest, SignaturesAreDatedByTheServicesClock) {
    server.On("/", Reply{.body = Credentials, .headers = {{"Date", "Sat, 03 Feb 2001 04:05:06 GMT"}}});
    Click();
    Settle();
    const auto request = server.Requests(EventsPath).at(0);
    EXPECT_THAT(request.Header("X-Amz-Date"), StartsWith("20010203T04"));
    EXPECT_THAT(request.Header("Authorization"), HasSubstr("Credential=AK/20010203/"));
}

TEST_F(AnalyticsTest, ARefusedEventIsReportedToDevelopersOnly) {
    server.On(EventsPath, Reply{.status = 400, .headers = {{"X-Amzn-RequestId", "r1"}}});
    Service<ErrorReporter>().Configure({.dsn = ReplaceAll(server.Url("/7"), "//", "//key@")});
    Click();
    RunUntil([&] { return !server.Requests("/api/7/envelope/").empty(); });
    EXPECT_THAT(server.Requests("/api/7/envelope/")[0].body,
                HasSubstr(R"(HttpStatusCode: BadRequest\nRequestId: r1\n)"));
    EXPECT_EQ(failures, 0);
}

}  // namespace plinth
