/*
 * Opens web sheets on pages from a local server and follows messages, back presses, touches and
 * sizes between the page, the sheet and the screens around it. Pages load in their own time, so
 * the tests wait with RunUntil for a condition instead of counting frames. The fixture records
 * messages sent through the dispatcher in one list, which a test clears when earlier traffic would
 * blur its check. Most tests open whole sheets; the last works the page and size helpers directly
 * and raises the view's events by hand.
 */
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/web/WebLayer.h"
#include "engine/web/WebView.h"
#include "framework/messaging/FrameworkMessages.h"
#include "tests/support/LoopbackServer.h"
#include "tests/ui/UiTest.h"
#include "ui/popups/MessageBox.h"
#include "ui/sheets/TermsAndPoliciesPopup.h"
#include "ui/sheets/TermsWebView.h"

namespace plinth {
namespace {

class Sheets : public UiTest {
protected:
    Sheets() {
        Screen::Resize({1080, 2340});
        RunFrames(2);
        // Entries are the channel, a space and the text, the form in which the last test compares
        // them.
        Dispatcher::Get<MessageOnSendMessage>().Add(
            [this](const std::string& channel, const std::string& text) { sent.push_back(channel + " " + text); });
    }

    // The objects in turnOff are inactive while the sheet is open and active again once it closes.
    TermsWebView& OpenTerms(std::string url, std::vector<Ref<SceneObject>> turnOff = {}) {
        return ui.Open<TermsWebView>(TermsWebView::TermsWebViewParam{std::move(url), std::move(turnOff)});
    }

    WebView& View() { return Get<WebView>("WebViewImpl"); }

    LoopbackServer server;
    std::vector<std::string> sent;
};

TEST_F(Sheets, TermsRiseShowTheirPageAndTalkOnlyToItsOrigin) {
    LoopbackServer stranger;
    // The page says hello when it loads and echoes the data of JSON messages. A text that starts
    // with "http" makes it navigate there instead, which is how the test later moves the view to
    // another origin.
    const LoopbackServer::Reply echo{.body = R"(<script>
        const tell = text => plinth.postMessage(JSON.stringify({target: "react", data: text}));
        window.onMessageFromUnity = text => text.startsWith("http") ? location = text : tell("echo " + JSON.parse(text).data);
        tell("hello");</script>)",
                                     .contentType = "text/html"};
    server.On("*", echo);
    stranger.On("*", echo);

    SceneObject& other = SceneObject::Create("Other");
    TermsWebView& terms = OpenTerms(server.Url("/a b"), {other});
    EXPECT_FALSE(View().IsVisible() || other.ActiveSelf());
    RunUntil([&] { return View().IsVisible() && !sent.empty(); });
    RunSeconds(2.2);
    // The 2.2 seconds let the sheet finish rising. The page then takes the screen height less 200:
    // 2340 gives 2140, and 2000 gives 1800 after the resize below.
    EXPECT_THAT(View().Area(), Spans(0, 0, 1080, 2140));

    Press(Key::Escape);
    // Back goes to the page before it can close anything: hello is the first message, backButton
    // the second, and the page's echo of it the third.
    RunUntil([&] { return sent.size() == 3; });
    EXPECT_THAT(sent, ElementsAre(HasSubstr("hello"), HasSubstr("backButton"), HasSubstr("echo backButton")));

    bool strangerSpoke = false;
    // This listens on the view itself, ahead of the sheet's origin check. It shows that the other
    // page really has spoken, so the empty list below is not just a check made too early.
    View().messageReceived.Add([&](const std::string&, const std::string&) { strangerSpoke = true; });
    terms.OnMessageFromReact(stranger.Url());
    // Dropped here, because handing over the address may itself have been recorded.
    sent.clear();
    RunUntil([&] { return strangerSpoke; });
    terms.OnMessageFromReact("secret");
    EXPECT_THAT(sent, IsEmpty());

    Screen::Resize({1080, 2000});
    RunFrames(3);
    EXPECT_THAT(View().Area(), Spans(0, 0, 1080, 1800));
    Tap("Close_right");
    EXPECT_TRUE(!terms.IsVisible() && !View().IsVisible() && other.ActiveSelf());
}

TEST_F(Sheets, APageThatIgnoresBackIsLeftAtTheSecondPress) {
    server.On("*", {.body = "<p>Terms</p>", .contentType = "text/html"});
    const TermsWebView& terms = OpenTerms(server.Url("/"));
    RunUntil([&] { return View().IsVisible(); });

    // The page never answers the backButton message, so the first press leaves the sheet open and
    // the second closes it.
    for (const bool staysOpen : {true, false}) {
        Press(Key::Escape);
        RunFrames(2);
        EXPECT_EQ(terms.IsVisible(), staysOpen);
    }
}

TEST_F(Sheets, BackClosesTheListOfTermsRatherThanWhatIsUnderIt) {
    const BackCounter& below = BackCounter::PushOn(ui);
    const ScreenUI& list = ui.Open<TermsAndPoliciesPopup>();
    Press(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(list.IsVisible());
    EXPECT_EQ(below.presses, 0);
}

TEST_F(Sheets, ALoadErrorOffersARetryAndLeavesBackToTheScreenBelow) {
    const BackCounter& below = BackCounter::PushOn(ui);
    const TermsWebView& terms = OpenTerms(LoopbackServer::DeadUrl());
    // A failed load closes the sheet by itself and puts a message box in its place.
    RunUntil([&] { return !terms.IsVisible(); });
    Settle();
    EXPECT_THAT(Texts(), Contains("오류"));

    // The retry button opens the sheet again and hides the box. The address is still dead, so the
    // same failure follows and the box comes back for "닫기".
    Get<ScreenUI>("MessageBox").Click("btn2");
    EXPECT_TRUE(terms.IsVisible() && !Get<ScreenUI>("MessageBox").IsVisible());
    RunUntil([&] { return !terms.IsVisible(); });
    TapText("닫기");
    Press(Key::Escape);
    // Exactly one press arrives, so neither the closed sheet nor the box still holds on to the
    // back key.
    EXPECT_EQ(below.presses, 1);
}

// Bases are constructed in the order listed and destroyed in reverse, so the graphics context
// exists before the fixture sets up its UI and outlives it.
struct DrawnSheets : HeadlessContext, Sheets {};

TEST_F(DrawnSheets, AMessageBoxIsDrawnOverAPageAndGetsTheTouches) {
    server.On("*", LoopbackServer::Reply{.body = "<body bgcolor=red>", .contentType = "text/html"});
    OpenTerms(server.Url());
    RunUntil([&] { return View().IsVisible(); });
    RunSeconds(2.2);
    const Vec2 middle = Screen::Size() / 2.f;
    // Red has no green part, so a low value means that the page is painted and a high one that the
    // light box covers it. The pixel at x = 130 keeps clear of the text.
    const auto greenBesideTheText = [&] { return Service<RenderSystem>().Capture().Pixel(130, int(middle.y)).g; };
    RunUntil([&] { return greenBesideTheText() < 0.1f; });
    EXPECT_TRUE(Service<WebLayer>().ViewAt(middle));

    const MessageBox& box = ui.Open<MessageBox>(MessageBox::MessageBoxUIParam{
        .Title = "오류", .Datas = {{.Text = "닫기", .CloseButton = true}}, .CloseOnClick = true});
    Settle();
    EXPECT_GT(greenBesideTheText(), 0.9f);
    // No web view is found under the middle any more, so touches there reach the box; the tap on
    // "닫기" depends on it.
    EXPECT_FALSE(Service<WebLayer>().ViewAt(middle));
    TapText("닫기");
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(Sheets, WithoutAValidAddressTheCloseButtonStillWorks) {
    const TermsWebView& terms = OpenTerms("file:///etc/passwd");
    Settle();
    // The address is not accepted and the sheet gets no height, yet its close button has to stay
    // within reach.
    EXPECT_EQ(Get("TermsWebView").Height(), 0);
    Tap("Close_right");
    EXPECT_FALSE(terms.IsVisible());
}

TEST_F(Sheets, MessagesAreTakenOneAFrameAndOnlyTheNewestSwipeCounts) {
    server.On("*", LoopbackServer::Reply{.contentType = "text/html"});
    Show(R"({"name": "WebViewImpl", "RectTransform": {"anchor": "bottomBar"}, "WebView": {}})");
    SheetPage page(View());
    std::vector<std::string> heard;
    page.commandReceived.Add([&](const std::string& command) { heard.push_back(command); });
    page.eventReceived.Add([&](const ReactEvent& event) { heard.push_back(fmt::format("y{}", event.data->y)); });
    page.fingersLifted.Add([&] { heard.push_back("lifted"); });
    const auto post = [&](std::string_view data) {
        // The data is placed inside a JSON string, so the quotes in the payloads below are already
        // escaped.
        View().messageReceived.Raise(fmt::format(R"({{"target": "unity", "data": "{}"}})", data), server.Url());
    };

    page.Load(server.Url());
    // Posted before the worker starts, this message is never heard.
    post("stale");
    page.StartWorker();
    for (const char* data : {R"({\"eventName\": \"swipe\", \"data\": {\"y\": 1}})", "BACK", "{broken",
                             R"({\"eventName\": \"swipe\", \"data\": {\"y\": 2}})"})
        post(data);
    // The lift comes once all that the page sent before it is in, and must not overtake it.
    View().fingersLifted.Raise();
    RunFrames();
    // The first swipe is passed over because a newer one is waiting, so BACK is the one message
    // taken in this frame. The broken text then disappears without an event, y2 follows, and the
    // lift comes last.
    EXPECT_THAT(heard, ElementsAre("BACK"));
    EXPECT_TRUE(page.HasQueued());
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("BACK", "y2", "lifted"));
    EXPECT_FALSE(page.HasQueued());

    RunUntil([&] { return page.IsLoaded(); });
    SheetSize size(Get("WebViewImpl"), page);
    for (const float height : {2140.f, 9000.f, 2300.f, 2140.f})
        size.SetSize(height, SheetSize::Minimum::Respect);
    // Four sizes lead to just two messages, one show and then one hide, so a size that does not
    // switch the toolbar sends nothing.
    EXPECT_THAT(sent, ElementsAre(R"(webview {"target": "webview", "data": "showToolbar"})", HasSubstr("hideToolbar")));
}

}  // namespace
}  // namespace plinth
