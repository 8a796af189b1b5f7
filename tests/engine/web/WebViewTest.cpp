#include "engine/web/WebView.h"

#include "engine/assets/Image.h"
#include "engine/assets/Json.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "engine/web/Browser.h"
#include "engine/web/ShippedPages.h"
#include "engine/web/WebLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

// A 540 pixel screen has 1.5 pixels to each of the page's.
constexpr const char* Page = R"html(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<body style="margin: 0; background: #00f; height: 3000px">
<div style="height: 100px; background: #f00" onclick="alert('unseen'); plinth.postMessage('tapped')"></div>
<input style="height: 100px; width: 100px" onfocus="plinth.postMessage('focus')" onchange="plinth.postMessage(value)">
<p>한빛 센트럴파크 101동 The quick brown fox</p>
<script>plinth.postMessage('ready')</script>)html";

/// A view, and all that it has reported.
struct Recorded {
    Recorded() {
        view.messageReceived.Add([this](std::string text, std::string origin) {
            heard.push_back(text);
            lastOrigin = origin;
        });
        view.loaded.Add([this](std::string url) { heard.push_back("loaded " + url); });
        view.failed.Add([this](std::string) { heard.push_back("failed"); });
    }

    WebView& view = SceneObject::Create("Web").AddComponent<WebView>();
    std::vector<std::string> heard;
    std::string lastOrigin;
};

struct Web : HeadlessContext, EngineTest {
    Web() { server.On("/page", Reply{.body = Page, .contentType = "text/html"}); }

    /// Waits for `last`, and gives all that was reported up to it.
    std::vector<std::string> Until(Recorded& page, const std::string& last) {
        RunUntil([&] { return std::ranges::count(page.heard, last) || std::ranges::count(page.heard, "failed"); });
        return std::exchange(page.heard, {});
    }

    void Open(Recorded& page) {
        page.view.Load(server.Url("/page"));
        const std::string loaded = "loaded " + server.Url("/page");
        ASSERT_THAT(Until(page, loaded), ElementsAre("ready", loaded));
    }

    void Tap(Vec2 position) {
        Service<Input>().Post(TouchEvent{0, TouchPhase::Began, position});
        Service<Input>().Post(TouchEvent{0, TouchPhase::Ended, position});
        RunFrames();
    }

    static bool Shows(IVec2 pixel, Color color) {
        const Color seen = Service<RenderSystem>().Capture().Pixel(pixel.x, pixel.y);
        return Distance(Vec3(seen.r, seen.g, seen.b), Vec3(color.r, color.g, color.b)) < 0.1f;
    }

    LoopbackServer server;
    const Color red{1, 0, 0}, blue{0, 0, 1};
};

TEST_F(Web, APageShowsWithinItsMarginsAndTakesTouchesKeysAndScripts) {
    Recorded page;
    page.view.SetMargins({.top = 460});
    Open(page);
    EXPECT_EQ(page.lastOrigin, server.Url());

    page.view.SetVisible(true);
    RunUntil([&] { return Shows({500, 490}, red); });
    EXPECT_TRUE(Shows({500, 340}, blue));
    EXPECT_TRUE(Shows({500, 510}, colors::Black));

    Tap({500, 360});
    EXPECT_TRUE(Service<Input>().Touches().empty());
    EXPECT_THAT(Until(page, "tapped"), ElementsAre("tapped"));
    EXPECT_FALSE(Service<WebLayer>().WantsKeyboard());

    Tap({50, 280});
    Until(page, "focus");
    RunUntil([] { return Service<WebLayer>().WantsKeyboard(); });
    for (const InputEvent& event : {InputEvent(TextEvent{"한글x"}), InputEvent(KeyEvent{Key::Backspace, true}),
                                    InputEvent(KeyEvent{Key::Return, true})})
        Service<Input>().Post(event);
    EXPECT_THAT(Until(page, "한글"), ElementsAre("한글"));
    page.view.Evaluate("document.activeElement.blur()");
    RunUntil([] { return !Service<WebLayer>().WantsKeyboard(); });

    page.view.Evaluate("plinth.postMessage(innerWidth + 'x' + innerHeight); plinth.postMessage('done')");
    EXPECT_THAT(Until(page, "done"), ElementsAre("360x333", "done"));

    Tap({500, 600});
    EXPECT_EQ(Service<Input>().Touches().size(), 1u);

    page.view.SetMargins({});
    RunUntil([&] { return Shows({500, 950}, red) && Shows({500, 10}, blue); });
    page.view.SetVisible(false);
    RunFrames();
    EXPECT_TRUE(Shows({500, 10}, colors::Black));
}

TEST_F(Web, TheLastLiftIsToldOnceThePageHasAnsweredIt) {
    Recorded page;
    page.view.fingersLifted.Add([&] { page.heard.push_back("lifted"); });
    Open(page);
    page.view.SetVisible(true);
    page.view.Evaluate("addEventListener('touchend', event => plinth.postMessage('end ' + event.touches.length))");
    RunUntil([&] { return Shows({500, 950}, red); });

    const auto post = [](int finger, TouchPhase phase) {
        Service<Input>().Post(TouchEvent{finger, phase, {100.f + 200.f * static_cast<float>(finger), 900}});
    };
    post(0, TouchPhase::Began);
    post(1, TouchPhase::Began);
    post(0, TouchPhase::Ended);
    EXPECT_THAT(Until(page, "end 1"), ElementsAre("end 1"));
    post(1, TouchPhase::Ended);
    EXPECT_THAT(Until(page, "lifted"), ElementsAre("end 0", "lifted"));
}

TEST_F(Web, ViewsLiveSideBySideAndAFrameSpeaksUnderItsOwnOrigin) {
    LoopbackServer other;
    other.On("/", Reply{.body = "<script>plinth.postMessage('framed')</script>", .contentType = "text/html"});
    Recorded first, second;
    second.view.Object().SetActive(false);
    Open(first);
    Open(second);

    second.view.Evaluate(fmt::format("document.body.innerHTML = '<iframe src={}></iframe>'", other.Url("/")));
    Until(second, "framed");
    EXPECT_EQ(second.lastOrigin, other.Url());
    EXPECT_EQ(second.view.Origin(), server.Url());

    second.view.Object().SetActive(true);
    second.view.SetVisible(true);
    second.view.SetMargins({.top = 480});
    first.view.SetVisible(true);
    first.view.SetMargins({.bottom = 480});
    second.view.Evaluate("document.body.style.background = '#f00'");
    RunUntil([&] { return Shows({500, 500}, blue) && Shows({500, 10}, red); });

    first.view.Load("about:blank");
    EXPECT_THAT(Until(first, "loaded about:blank"), ElementsAre("loaded about:blank"));
}

TEST_F(Web, BadAddressesAndACrashAreLoadErrorsThatTheViewRecoversFrom) {
    Recorded page;
    for (const std::string& url : {LoopbackServer::DeadUrl(), std::string("file:///etc/passwd")}) {
        page.view.Load(url);
        EXPECT_THAT(Until(page, "failed"), ElementsAre("failed")) << url;
    }

    Open(page);
    Service<Browser>().Send("", "Browser.crash", {});
    EXPECT_THAT(Until(page, "failed"), ElementsAre("failed"));
    Open(page);
}

TEST_F(Web, AlertsAreSeenOnlyWhenSwitchedOnAndNeverHoldUpThePage) {
    Recorded page;
    page.view.alerted.Add([&](std::string text) { page.heard.push_back("alert " + text); });
    Open(page);
    const std::string script = "alert('첫 안내'); plinth.postMessage(String(confirm('?'))); plinth.postMessage('done')";

    page.view.Evaluate(script);
    EXPECT_THAT(Until(page, "done"), ElementsAre("false", "done"));
    page.view.SetAlerts(true);
    page.view.Evaluate(script);
    EXPECT_THAT(Until(page, "done"), ElementsAre("alert 첫 안내", "false", "done"));
}

TEST_F(Web, ALoadThatAnotherReplacesIsNoErrorButOneThatGivesNoPageIs) {
    server.On("/slow", Reply{.body = "<p>late</p>", .contentType = "text/html", .delay = std::chrono::seconds(2)});
    server.On("/nothing", Reply{.status = 204});
    Recorded page;
    page.view.Load(server.Url("/slow"));
    RunUntil([&] { return !server.Requests("/slow").empty(); });
    page.view.Load(std::string(WebView::Blank));
    EXPECT_THAT(Until(page, "loaded about:blank"), ElementsAre("loaded about:blank"));

    page.view.Load(server.Url("/nothing"));
    EXPECT_THAT(Until(page, "failed"), ElementsAre("failed"));
}

TEST_F(Web, MarginsAreInDeviceUnitsOrInPixels) {
    Screen::Set({.size = {1080, 1920}, .safeArea = {{0, 0}, {1080, 1920}}, .dpi = 480});
    WebView& view = SceneObject::Create("Web").AddComponent<WebView>();
    view.SetMargins({.top = 300});
    EXPECT_EQ(view.Area(), Rect({0, 0}, {1080, 1720}));
    view.SetPixelMargins({.left = 10, .top = 300});
    EXPECT_EQ(view.Area(), Rect({10, 0}, {1080, 1620}));
}

/// A data folder whose assets have a "web" folder of their own, beside the real ones.
struct ShippedWeb : Web {
    ShippedWeb() {
        const std::filesystem::path real = ShareDirectory() / "plinth";
        std::filesystem::create_directory(data.Path() / "assets");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "assets")
                std::filesystem::create_directory_symlink(entry.path(), data.Path() / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(real / "assets"))
            if (entry.path().filename() != "web")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          data.Path() / "assets" / entry.path().filename());
        WriteFileAtomically(data.Path() / "assets/web/guide/index.html",
                            "<script src=index.js></script><img src=index.jpg onload=\"plinth.postMessage('seen')\">");
        WriteFileAtomically(data.Path() / "assets/web/guide/index.js", "plinth.postMessage('scripted')");
        WriteFileAtomically(data.Path() / "assets/web/guide/index.jpg", Image::Filled(4, 4, red).EncodeJpeg(90));
        WriteFileAtomically(data.Path() / "assets/secret.html", "<script>plinth.postMessage('secret')</script>");
        options.dataDirectory = data.Path();
        Restart();
    }

    TemporaryDirectory data;
};

TEST_F(ShippedWeb, APageIsCopiedWithItsScriptAndPictureAndNothingLeavesTheTwoFolders) {
    const std::optional<std::string> copy = ShippedPages::Copy("guide/index.html");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(std::filesystem::exists(ShippedPages::CopiedFolder() / "guide/index.jpg"));
    Recorded page;
    page.view.Load(*copy);
    EXPECT_THAT(Until(page, "loaded " + *copy), ElementsAre("scripted", "seen", "loaded " + *copy));
    EXPECT_EQ(page.lastOrigin, "file://");
    EXPECT_EQ(page.view.Origin(), "file://");

    for (const char* name :
         {"../secret.html", "guide/../../secret.html", "/etc/hostname.html", "guide/index.js", "guide/missing.html"})
        EXPECT_FALSE(ShippedPages::Copy(name)) << name;

    const std::string copied = "file://" + ShippedPages::CopiedFolder().string();
    const std::string shipped = "file://" + ShippedPages::ShippedFolder().string();
    for (const std::string& url : {shipped + "/../secret.html", shipped + "/%2E%2E/secret.html", copied + "/../x",
                                   copied, std::string("file:///etc/hostname")}) {
        EXPECT_FALSE(ShippedPages::IsLoadable(url)) << url;
        page.view.Load(url);
        EXPECT_THAT(Until(page, "failed"), ElementsAre("failed")) << url;
    }
    EXPECT_TRUE(ShippedPages::IsLoadable(shipped + "/guide/index.html?direct=1"));
}

TEST_F(Web, AMissingOrSilentBrowserIsALoadError) {
    const std::filesystem::path silent = stateDirectory.Path() / "silent";
    WriteFileAtomically(silent, "#!/bin/sh\nsleep 600\n");
    std::filesystem::permissions(silent, std::filesystem::perms::owner_all);

    for (const std::string& program : {std::string("no-such-browser"), silent.string()}) {
        options.settings = Settings::Parse(Json{{"web", {{"browser", program}}}}.dump());
        Restart();
        Recorded page;
        page.view.Load(server.Url("/page"));
        RunSeconds(61);
        EXPECT_THAT(Until(page, "failed"), ElementsAre("failed")) << program;
    }
}

}  // namespace
}  // namespace plinth
