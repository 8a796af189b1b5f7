/*
 * Checks the rules behind an inquiry: the phone number, the stop a pulled sheet returns to, and
 * the messages sent for a partner's or a listing's agent. The message tests compare whole JSON
 * texts, so the order of keys and the difference between numbers and strings are part of what is
 * fixed.
 */
#include "danji/screens/inquiry/InquiryMessages.h"
#include "danji/screens/inquiry/PhoneNumber.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "engine/assets/Json.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

// Validity and hyphens are separate rules. Ten characters are split 3-3-4 and eleven 3-4-4 even
// when the number is refused, as 012-123-4567 shows; other lengths come back unchanged.
TEST(PhoneNumber, IsCheckedAndHyphenated) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"01012345678", true, "010-1234-5678"},    {"0161234567", true, "016-123-4567"},
        {"0121234567", false, "012-123-4567"},     {"0101234567a", false, "010-1234-567a"},
        {"010-1234-5678", false, "010-1234-5678"}, {"010123456", false, "010123456"},
        {"010123456789", false, "010123456789"},   {"", false, ""},
    };
    for (const auto& [text, valid, shown] : cases) {
        EXPECT_EQ(IsPhoneNumber(text), valid) << text;
        EXPECT_EQ(GetPhoneNumberWithHypen(text), shown);
    }
}

TEST(SnapBack, GoesWhereTheSheetWasPulled) {
    const SheetStops stops{.resting = 380, .maximized = 2273, .fullScreen = 2400, .scale = 1};
    // Each case is start, release and goal. A pull of 70 returns to 380, while one of 220 goes on
    // to 2273. Pulling down 200 from full screen goes straight to 380, past the maximized stop.
    const std::array<float, 3> cases[] = {{380, 450, 380},   {380, 600, 2273},   {2400, 2350, 2400},
                                          {2400, 2200, 380}, {2273, 2450, 2400}, {380, 100, 380}};
    for (const auto& [start, released, goal] : cases)
        EXPECT_EQ(SnapBackGoal(start, released, stops), goal) << start << " to " << released;
}

TEST(InquiryMessages, HaveTheFormsThatHostAndServiceExpect) {
    InquirySubject subject{.danjiId = "1002",
                           .serviceType = "Params",
                           .dong = "101동",
                           .ho = "301호",
                           .partner = PartnersAgent{.user_id = 7, .consulting_status = "off"}};
    // Both JSON messages contain this run of fields, so it is written once.
    const std::string place =
        R"("screenName":"전경뷰","serviceType":"Params","dong":"101동","ho":"301호","business":"hs_and")";
    // The partner is chosen although its consulting status is "off", as there is no listing yet.
    ASSERT_EQ(PreferredTarget(subject), InquiryTarget::Partner);
    EXPECT_EQ(
        DirectConsultingMessage(subject, InquiryTarget::Partner),
        R"({"eventName":"requestVideoCall","params":{"agentId":7,"danjiId":1002,"messagingJob":"제휴단지문의","requestId":"1002",)" +
            place + "}}");
    // For a partner the key is the complex's id, and the agent's id is sent as text among the
    // receivers.
    const InqurieItemData body = InquiryBody(subject, InquiryTarget::Partner, {}, "01012345678", false);
    EXPECT_THAT((std::array{body.messaging_job, body.key, body.receivers.at(0), body.inqDomain}),
                testing::ElementsAre("제휴단지문의", "1002", "7", "노르베일부동산"));

    // With a listing and its agent set, the listing goes before the partner. The request id then
    // changes from the complex's 1002 to the item's 55.
    subject.item = ItemData{.id = 55};
    subject.listingAgent = ItemAgent{.agentId = 9, .agentConsultingStatus = "on"};
    ASSERT_EQ(PreferredTarget(subject), InquiryTarget::Listing);
    EXPECT_EQ(HandOffData(subject, InquiryTarget::Listing).dump(),
              R"({"agentId":9,"danjiId":"1002","itemId":55,"messagingJob":"제휴매물문의","requestId":"55",)" + place +
                  R"(,"consultingStatus":"on"})");
}

}  // namespace
}  // namespace plinth::danji
