/*
 * Drives the web sheets of a unit, the listing page and the home tour, through a real page that is
 * asked questions in JavaScript. The tests check both ends of each exchange: what the page shows,
 * and what passes between page, viewer and host. Sheet heights are compared in exact pixels, so
 * they hold for the screen size that each visit sets. The last tests cover pages that fail, and a
 * launch in which the host shows the pages instead.
 */
#include "engine/web/WebView.h"
#include "framework/messaging/FrameworkMessages.h"
#include "tests/scenarios/UnitVisit.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {
namespace {

using namespace testing;
using sample::Fault;
using UnitSheets = UnitVisit;

constexpr const char* Listing = "HoDetailWebView";
constexpr const char* Shorts = "HoShortsWebView";

TEST_F(UnitSheets, TheListingPageRisesTalksToViewerAndHostAndLeavesOnBack) {
    Visit({.theme = "norvale", .size = {1080, 2400}});
    // The page's script is requested before any unit is entered, which shows that the page is
    // loaded ahead of the tap that raises it.
    WaitUntil([&] { return !service.Requests("/ho/page.js").empty(); }, "the preload");
    Enter("202호");
    std::vector<std::string> toPage;
    struct : Tracked {
    } listener;
    // Records what is sent to the page from here on, so it has to be in place before the sheet
    // opens.
    Dispatcher::Get<MessageOnSendMessage>().Add(
        &listener, [&](const std::string&, const std::string& text) { toPage.push_back(text); });

    TapObject("open_ho_detail_button");
    EXPECT_EQ(WaitMessage("logEvent").at("data"), "contentview_apt");
    WaitHeight(Listing, 2273);
    WaitPageText(Listing, "101동 202호");
    EXPECT_EQ(AskPage(Listing, "document.documentElement.dataset.theme"), "norvale");

    TapInPage(Listing, "pyeong");
    WaitUntil([] { return UiHelper::State().Pyeong; }, "the page's choice of unit");
    // The choice came from the page itself, so it must not be echoed back to it. The same kind of
    // switch sent by the host, next, does have to reach the page.
    EXPECT_THAT(toPage, Not(Contains(HasSubstr("showPyeong"))));
    Send("webview", R"({"target": "webview", "data": "showM2"})");
    WaitPageText(Listing, "m²\n공급면적");

    TapObject("WebExpandButton");
    WaitUntil([&] { return Value(toPage, Contains(HasSubstr("maximizedWebview"))); }, "the page to be told");
    Back();
    WaitClosed(Listing);
    EXPECT_THAT(toPage, Contains(HasSubstr("minimizedWebview")));
    WaitFor(DanjiCameraState::WindowView);
}

TEST_F(UnitSheets, TheTourIsDraggedBetweenItsStops) {
    // With a unit and a listing named at launch, the tour's sheet opens without a tap.
    Visit({.options = {{"ho_id", "401호"}, {"item_id", "10020001"}}, .size = {1080, 2400}});
    WaitHeight(Shorts, 2273);
    WaitPageText(Shorts, "홈투어");

    DragPage(Shorts, {540, 600}, {540, 1000});
    // DragPage returns once the sheet rests, so the height is already final here; WaitHeight then
    // waits for the page to be on show at it.
    ASSERT_EQ(PageOf(Shorts).Area().Height(), 380);
    WaitHeight(Shorts, 380);
    // Waits for the browser to have laid the page out anew: at 1080 by 380 it is wider than high.
    AskPage(Shorts, "innerHeight < innerWidth");
    DragPage(Shorts, {540, 2300}, {540, 1500});
    ASSERT_EQ(PageOf(Shorts).Area().Height(), 2273);
    WaitHeight(Shorts, 2273);

    ResizeScreen({2400, 1080});
    WaitHeight(Shorts, 1080);
    TapInPage(Shorts, "leave");
    WaitClosed(Shorts);
}

TEST_F(UnitSheets, ADragThatThePageStopsHearingStillEndsAtAStop) {
    Visit({.options = {{"ho_id", "401호"}, {"item_id", "10020001"}}, .size = {1080, 2400}});
    WaitHeight(Shorts, 2273);
    // As a page is that the browser has stopped telling of the finger: it hears the drag but never the lift.
    AskPage(Shorts, "['touchend', 'touchcancel'].every(type => "
                    "addEventListener(type, event => event.stopImmediatePropagation(), true) ?? true)");

    DragPage(Shorts, {540, 600}, {540, 1000});
    EXPECT_EQ(PageOf(Shorts).Area().Height(), 380);

    // As a busy browser does: it scrolls the page under a finger that has already moved the sheet. How far the first
    // step goes depends on how many moves the browser has run together.
    WaitHeight(Shorts, 380);
    AskPage(Shorts, "addEventListener('touchmove', () => { scrollTo(0, 66); plinth.postMessage(JSON.stringify("
                    "{target: 'unity', data: JSON.stringify({eventName: 'scrollY', data: {y: 66}})})); }, "
                    "{once: true}) ?? true");
    DragPage(Shorts, {540, 2300}, {540, 1500});
    // Either stop will do, depending on how the moves were run together; a height in between would
    // mean that the sheet got stuck.
    EXPECT_THAT(PageOf(Shorts).Area().Height(), AnyOf(380, 2273));
}

TEST_F(UnitSheets, APageThatFailsOrDoesNotAnswerCanBeLeft) {
    Visit({.options = {{"webViewSpHost", "file:///etc"}}});
    Enter("202호");
    TapObject("open_ho_detail_button");
    Seconds(1);
    // IsOpen asks just for an active sheet, so it holds without a page; WaitHeight would wait for
    // one to be visible.
    ASSERT_TRUE(IsOpen(Listing));
    Back();
    WaitClosed(Listing);

    // Set up before the launch, since the sheet requests its page as soon as the unit is reached.
    service.Inject("/withoutVr/10020002", Fault::Status(500, "down", "text/plain"));
    Visit({.options = {{"ho_id", "402호"}, {"item_id", "10020002"}}});
    WaitPageText(Shorts, "down");
    TapObject("WebCloseButton");
    WaitClosed(Shorts);
}

TEST_F(UnitSheets, WithoutUseWebviewTheHostGetsPagesAndInquiries) {
    // Replaces the "true" that Visit would otherwise fill in.
    Visit({.options = {{"useWebview", "false"}}});
    Enter("202호");
    TapObject("open_ho_detail_button");
    EXPECT_EQ(WaitMessage("openModal").at("data").at("param").at("hoId"), 21010202);
    TapObject("agent_image_for_inquirable");
    EXPECT_EQ(WaitMessage("openModal").at("data").at("param").at("agentId"), "501");

    TapObject("close_inquirable");
    TapObject("btn_inquire_inquirable");
    const Json call = WaitMessage("requestVideoCall").at("data");
    EXPECT_EQ(call.at("danjiId"), "1002");
    // The unit was entered by its label and no listing was named at launch, so the call has no
    // item to give.
    EXPECT_FALSE(call.contains("itemId"));
    EXPECT_FALSE(IsOpen(Listing) || IsOpen(Shorts));
    EXPECT_THAT(service.Requests("/site.css"), IsEmpty());
}

}  // namespace
}  // namespace plinth::danji
