/*
 * Drives the chatbot screen and the general web page screen against a loopback service, and checks
 * which addresses are requested, when the web view shows and when a screen closes. Two plain tests
 * pin the address builders; the others run on WebScreens, whose helpers open a screen with a
 * callback that counts ended interactions. A test opens a screen, runs frames until its view shows
 * or the screen closes, and then reads that counter, the mute state and the requests the service
 * recorded.
 */
#include "engine/media/AudioSource.h"
#include "engine/system/Screen.h"
#include "engine/web/WebView.h"
#include "modelhouse/exhibits/ModelhouseWebviewPopup.h"
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"
#include "modelhouse/screens/ModelhouseWebPage.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "tests/modelhouse/screens/ModelhouseScreenTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;
using Chatbot = ModelhouseChatbotWebViewUI;
using Page = ModelhouseWebViewUI;

TEST(ChatbotAddress, TheMarketingSourceIsOneValueOfTheQuery) {
    // Reserved characters are escaped so that the source cannot end the query value early: a bare
    // & in "a&b" would begin a second parameter. The marks - . _ ~ pass unchanged, and an empty
    // source still leaves the key in place with nothing after it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a&b", "a%26b"}, {"x#y?z=1", "x%23y%3Fz%3D1"}, {"kakao_ad-2.v~1", "kakao_ad-2.v~1"}, {"", ""}};
    for (auto [source, value] : cases)
        EXPECT_EQ(Chatbot::Address("https://sp", source),
                  fmt::format("https://sp/offer/chat-bot?mkt_source={}", value));
}

TEST(WebPageAddress, APathIsAPageOfTheStageHost) {
    // A leading slash is what joins an address to the host. A full address and a relative name
    // come back as given, and with an empty host the path stays bare.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"/offer/around", "https://sp", "https://sp/offer/around"},
        {"/offer/around?direct=warea", "https://sp", "https://sp/offer/around?direct=warea"},
        {"https://cdn/around", "https://sp", "https://cdn/around"},
        {"around.html", "https://sp", "around.html"},
        {"/offer/around", "", "/offer/around"},
    };
    for (auto [url, host, address] : cases)
        EXPECT_EQ(Page::PageAddress(url, host), address) << url << " on " << host;
}

/// Counts the interactions that the screens end.
class WebScreens : public ModelhouseScreenTest {
protected:
    explicit WebScreens(std::string source = "") : ModelhouseScreenTest(std::move(source)) {}

    template <class Screen>
    WebView& ViewOf() {
        // The screen must have been opened before, since what Find gives is used unchecked. The
        // word template is needed because the type of Object() depends on Screen, and without it
        // the < would be read as less-than.
        return ui.Find<Screen>()->Object().template Require<WebView>("WebViewImpl");
    }
    template <class Screen>
    bool IsOpen() {
        return ui.Find<Screen>() && ui.Find<Screen>()->IsVisible();
    }

    void OpenPage(Page::ModelhouseWebViewUIParam param) {
        // Replaces whatever callback the caller put in the parameter, so a page opened through
        // here counts towards InteractionsEnded().
        param.Interaction = EndInteraction();
        ui.Open<Page>(std::move(param));
    }

    /// The screens may end one as the test goes.
    std::function<void()> EndInteraction() const {
        // Captures a copy of the shared pointer and not the fixture, so a screen that ends its
        // interaction during teardown still has a counter to write to.
        return [ended = interactionsEnded] { ++*ended; };
    }
    int InteractionsEnded() const { return *interactionsEnded; }

    /// Silences the music, and counts the clicks heard from now on.
    void ListenForClicks() {
        // With both music sources muted, what the tap hears above its threshold comes from the UI
        // source.
        Audio().startBGMAudioSource->mute = Audio().loopBGMAudioSource->mute = true;
        constexpr double ClickSeconds = 0.1;
        // A flat clip at 0.5 gives each click one plateau with a clear start and end, which the
        // threshold of 0.25 in the tap can find.
        Audio().UIAudioSource->clip = std::make_shared<AudioClip>(
            std::vector<float>(std::size_t(ClickSeconds * AudioFormat::Rate) * AudioFormat::Channels, 0.5f));
        RunFrames(2);
        Service<AudioMixer>().tap = [this](std::span<const float> block) {
            // Steps by whole audio frames and reads the first channel alone, so a stereo click is
            // not counted twice.
            for (std::size_t i = 0; i < block.size(); i += AudioFormat::Channels) {
                const bool sounding = block[i] > 0.25f;
                loudest = std::max(loudest, block[i]);
                // Counts the rise from silence to sound. Two clicks that overlap make a single
                // rise, which is why the loudest sample is kept as well.
                clicks += sounding && !clicking;
                clicking = sounding;
            }
        };
    }

    /// One click alone is heard at 0.5.
    int clicks = 0;
    float loudest = 0;

private:
    // Carries the last sample's state from one block to the next, so a click that spans two blocks
    // is counted once.
    bool clicking = false;
    std::shared_ptr<int> interactionsEnded = std::make_shared<int>(0);
};

class ChatbotScreen : public WebScreens {
protected:
    // The source holds a reserved character, so the request that arrives shows whether the
    // escaping is applied on the real path too.
    ChatbotScreen() : WebScreens("a&b") {}

    void OpenChatbot() {
        // Returns once the page shows, so that a test can run script in it straight away.
        ui.Open<Chatbot>(Chatbot::ModelhouseChatbotParam{EndInteraction()});
        RunUntil([&] { return ViewOf<Chatbot>().IsVisible(); });
    }
};

TEST_F(ChatbotScreen, OpensOnTheStageHostAndClosesAtThePagesWord) {
    OpenChatbot();
    EXPECT_THAT(service.Requests("/offer/chat-bot").at(0).target, EndsWith("/offer/chat-bot?mkt_source=a%26b"));

    ListenForClicks();
    ViewOf<Chatbot>().Evaluate("document.getElementById('close').click()");
    RunUntil([&] { return !IsOpen<Chatbot>(); });
    // Three times the length of a click, so a second click that came late would still be counted.
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 1);
    // Two clicks started together would count as one rise but add up to about 1.0; the bound lies
    // between that and the 0.5 of one.
    EXPECT_LT(loudest, 0.75f);
    EXPECT_EQ(InteractionsEnded(), 1);
    EXPECT_FALSE(ViewOf<Chatbot>().IsVisible());

    // Words left over from one opening are not heard by the next.
    OpenChatbot();
    // The first message closes the screen and the second is then left over. The next opening runs
    // ten frames with it possibly still waiting, and must stay open.
    ViewOf<Chatbot>().Evaluate(
        R"(for (const i of [1, 2]) plinth.postMessage('{"target": "unity", "data": "closeWebview"}'))");
    RunUntil([&] { return !IsOpen<Chatbot>(); });
    OpenChatbot();
    RunFrames(10);
    EXPECT_TRUE(IsOpen<Chatbot>());
    // The first two openings have ended; the third is still open and must not have been counted.
    EXPECT_EQ(InteractionsEnded(), 2);
}

TEST_F(ChatbotScreen, ItsAlertIsShownAndItsPageFollowsTheScreenAtEveryOpening) {
    // Two rounds of opening and closing come first, so the checks below run on a third opening and
    // not on a fresh screen.
    for (int opening = 0; opening < 2; ++opening) {
        OpenChatbot();
        ui.Find<Chatbot>()->Close();
    }
    OpenChatbot();
    // The safe area stops 40 short of the height of 540, and the web view must follow it while
    // open.
    Screen::Set({.size = {960, 540}, .safeArea = {{0, 0}, {960, 500}}});
    RunFrames(3);
    EXPECT_EQ(ViewOf<Chatbot>().Area(), Rect({0, 0}, {960, 500}));

    ViewOf<Chatbot>().Evaluate("alert('상담 요청을 보냈어요')");
    RunUntil([&] { return std::ranges::count(Texts(), "상담 요청을 보냈어요") > 0; });
}

TEST_F(WebScreens, ThePageShowsOnceLoadedWithTheMusicMutedUntilItCloses) {
    OpenPage({.screenType = ScreenType::PLINTH_SALE3DTOUR_VIEW_AROUND_ENV,
              .Url = service.Address() + "/offer/around",
              .MuteAmbientAudio = true});
    // Read before a frame has run: the mute takes hold on opening, whereas the view waits for its
    // load.
    EXPECT_FALSE(ViewOf<Page>().IsVisible());
    EXPECT_TRUE(Audio().Mute());
    RunUntil([&] { return ViewOf<Page>().IsVisible(); });
    EXPECT_GT(ViewOf<Page>().Area().Height(), 0);
    EXPECT_LT(ViewOf<Page>().Area().max.y, Screen::Height() - 40);

    // Without UseBackButton the device's back leaves the page open, and its own button is the way
    // out.
    HostBack();
    RunFrames(2);
    EXPECT_TRUE(IsOpen<Page>());
    ui.Find<Page>()->Click("ReturnButton");
    EXPECT_FALSE(IsOpen<Page>());
    EXPECT_FALSE(Audio().Mute());
    EXPECT_EQ(InteractionsEnded(), 1);

    // The sound is already muted before this page opens, so closing must restore that state and
    // not simply unmute.
    Audio().MuteSound();
    OpenPage({.Url = service.Address() + "/offer/around", .MuteAmbientAudio = true, .UseBackButton = true});
    HostBack();
    RunFrames(2);
    EXPECT_FALSE(IsOpen<Page>());
    EXPECT_TRUE(Audio().Mute());
    EXPECT_EQ(InteractionsEnded(), 2);
}

TEST_F(WebScreens, AVideoPageTurnsWithTheDeviceAndIsUprightOnceClosed) {
    // As the full-screen video leaves it when it closes.
    Screen::AllowAutoRotation(Orientation::LandscapeLeft, false);
    // With both landscape turns ruled out beforehand, the automatic page has to allow them itself
    // for the orientation to follow the device.
    Screen::AllowAutoRotation(Orientation::LandscapeRight, false);
    for (const bool automatic : {false, true}) {
        OpenPage({.Url = service.Address() + "/offer/around", .UseAutoRotation = automatic});
        Screen::SetDeviceOrientation(Orientation::LandscapeLeft);
        RunFrames(1);
        EXPECT_EQ(Screen::CurrentOrientation(), automatic ? Orientation::LandscapeLeft : Orientation::Portrait);
        ui.Find<Page>()->Click("ReturnButton");
        EXPECT_EQ(Screen::CurrentOrientation(), Orientation::Portrait) << automatic;
        EXPECT_FALSE(Screen::Requested().automatic);
        // Sets the device upright again so that the second pass begins in the same posture as the
        // first.
        Screen::SetDeviceOrientation(Orientation::Portrait);
    }
}

TEST_F(WebScreens, TheBeaconsOpenTheirPagesAndTheSurroundingsSkipTheirIntroductionAfterTheFirstVisit) {
    SceneObject& beacon = SceneObject::Create("AroundBeacon");
    ModelhouseWebviewPopup& around = beacon.AddComponent<ModelhouseWebviewPopup>();
    around.Construct(ui, manager.Covering());
    around.url = "/offer/around";
    // The third visit repeats the second's address, which shows that the first visit is remembered
    // and the query does not merely alternate.
    for (const char* expected : {"/offer/around", "/offer/around?direct=warea", "/offer/around?direct=warea"}) {
        // Clears the record so that the first request found below belongs to this visit.
        service.ForgetRequests();
        around.PopUp();
        EXPECT_TRUE(Audio().Mute());
        RunUntil([&] { return ViewOf<Page>().IsVisible(); });
        ASSERT_THAT(service.Requests("/offer/around"), Not(IsEmpty()));
        EXPECT_EQ(service.Requests("/offer/around").at(0).target, expected);
        ui.Find<Page>()->Click("ReturnButton");
        EXPECT_FALSE(Audio().Mute());
    }

    ModelhouseChatbotWebviewPopup& chatbot = beacon.AddComponent<ModelhouseChatbotWebviewPopup>();
    chatbot.Construct(ui, manager.Covering());
    chatbot.PopUp();
    RunUntil([&] { return ViewOf<Chatbot>().IsVisible(); });
    EXPECT_THAT(service.Requests("/offer/chat-bot"), SizeIs(1));
}

// A load that neither ends nor fails is given up as a failed one, so that no indicator turns for ever.
TEST_F(WebScreens, APageThatNeverComesStaysHiddenAndItsScreenClosesAsOnALoadError) {
    LoopbackServer slow;
    slow.On("/around", {.body = "<html></html>", .contentType = "text/html", .delay = std::chrono::minutes(5)});
    OpenPage({.Url = slow.Url("/around")});
    // Stops five seconds short of the limit; the ten seconds run later end five past it, so the
    // closing must fall between the two.
    RunSeconds(ModelhouseWebPage::LoadPatienceSeconds - 5);
    EXPECT_TRUE(IsOpen<Page>());
    EXPECT_FALSE(ViewOf<Page>().IsVisible());
    EXPECT_EQ(InteractionsEnded(), 0);

    RunSeconds(10);
    EXPECT_FALSE(IsOpen<Page>());
    EXPECT_EQ(InteractionsEnded(), 1);
}

TEST_F(WebScreens, ALoadErrorClosesTheScreenAndAnAddressOfNoPageLoadsNothing) {
    OpenPage({.Url = LoopbackServer::DeadUrl()});
    RunUntil([&] { return !IsOpen<Page>(); });
    EXPECT_EQ(InteractionsEnded(), 1);

    // None of these loads, yet the screen opens and stays, unlike after a load error, so each is
    // closed by its button. With the dead address before them that makes 1 + 3 = 4 interactions
    // ended.
    for (const char* address : {"../secret.html", "javascript:alert(1)", "HTTP://127.0.0.1:1/?x=<b>"}) {
        OpenPage({.Url = address});
        RunFrames(5);
        EXPECT_TRUE(IsOpen<Page>()) << address;
        EXPECT_FALSE(ViewOf<Page>().IsVisible()) << address;
        ui.Find<Page>()->Click("ReturnButton");
    }
    EXPECT_EQ(InteractionsEnded(), 4);
}

}  // namespace
}  // namespace plinth::modelhouse
