/*
 * Connects one web view to one browser tab, from opening it to showing its pictures. The
 * constructor asks for a tab, Attach obtains its session, Prepare sets it up, and Navigate loads
 * the address once the bridge script is registered. From then on OnNotified sorts what the tab
 * reports into messages, navigation, dialogs and frames. After the first load FollowView runs
 * every frame, keeps the tab's size equal to the view's and films it only while it is shown.
 * Failures along the way end in Fail, which hands the reason to the view.
 */
#include "engine/web/WebPage.h"

#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/async/Mailbox.h"
#include "engine/async/Waits.h"
#include "engine/async/Workers.h"
#include "engine/net/Url.h"
#include "engine/system/Base64.h"
#include "engine/web/ShippedPages.h"
#include "engine/web/WebView.h"

namespace plinth::inline engine {
namespace {

constexpr int JpegQuality = 90;
constexpr float BrowserPatienceSeconds = 60;
// What the browser says of a navigation that another has replaced, and also of one whose answer has nothing to show
// (a 204, a download): only the first gives way without a fault.
constexpr std::string_view Aborted = "net::ERR_ABORTED";

constexpr std::string_view Binding = "__plinthPost";
constexpr std::string_view EditingBinding = "__plinthEditing";
// The bindings named above appear in the page as global functions. The script wraps one as
// window.plinth.postMessage and uses the other to report whether the focused element takes text.
constexpr std::string_view BridgeScript = R"js({
window.plinth = {postMessage: text => __plinthPost(String(text))};

const takesText = element => element.matches?.(':read-write') ?? false;
addEventListener('focusin', event => __plinthEditing(String(takesText(event.composedPath()[0]))), true);
addEventListener('focusout', () => __plinthEditing('false'), true);
// The keyboard shortens the view, and must not hide the field that it is for.
addEventListener('resize', () => document.querySelector(':focus:read-write')?.scrollIntoView({block: 'nearest'}));
})js";

void CloseTab(Browser& browser, const std::string& target) {
    browser.Send("", "Target.closeTarget", {{"targetId", target}});
}

}  // namespace

WebPage::WebPage(WebView& view, std::string address)
    : view(view), browser(Service<Browser>()), expected(Engine::Current().Mail().Expect()) {
    browser.notified.Add(this, &WebPage::OnNotified);
    browser.stopped.Add(this, &WebPage::Fail);
    Engine::Current().On(FramePhase::Finish).Add(this, &WebPage::FollowView);
    tasks.Run(GiveUpOnSilentBrowser());

    // The page may be destroyed before the answer comes. The tab then has no owner, so the
    // callback closes it; the destructor could not, as `target` was still empty.
    browser.OpenTab([page = Ref<WebPage>(this), address](const Json& result) {
        if (page)
            page->Attach(result.value("targetId", ""), address);
        else
            CloseTab(Service<Browser>(), result.value("targetId", ""));
    });
}

WebPage::~WebPage() {
    // The service is looked up first because `browser` is a plain reference, which must not be
    // used once the service has gone.
    if (FindService<Browser>() && browser.IsRunning() && !target.empty())
        CloseTab(browser, target);
}

void WebPage::Evaluate(std::string_view script) {
    Send("Runtime.evaluate", {{"expression", script}});
}

void WebPage::Send(std::string_view method, Json parameters, Browser::OnResult onResult) {
    // Without a session the command is dropped and `onResult` is never called, so nothing may wait
    // for an answer before Attach has succeeded.
    if (session.empty())
        return;
    // Results are passed on only while the page exists, which is why the callbacks given to this
    // method can capture a bare `this`.
    browser.Send(session, method, std::move(parameters), [page = Ref<WebPage>(this), onResult](const Json& result) {
        if (page && onResult)
            onResult(result);
    });
}

void WebPage::Touch(std::string_view type, Json points, bool last) {
    // Stays empty unless this was the last finger, so `fingersLifted` is raised once for a whole
    // gesture and not for each finger.
    Browser::OnResult onResult;
    if (last) {
        // The browser answers once the page has handled the touch, or once it has given up on it; the messages that
        // the page sent meanwhile come down the session ahead of the answer to a script that follows.
        onResult = [this](const Json&) {
            Send("Runtime.evaluate", {{"expression", "0"}}, [this](const Json&) { view.fingersLifted.Raise(); });
        };
    }
    Send("Input.dispatchTouchEvent", {{"type", type}, {"touchPoints", std::move(points)}}, std::move(onResult));
}

void WebPage::Attach(const std::string& targetId, const std::string& address) {
    target = targetId;
    // Sent to the browser itself, as there is no session yet. With "flatten" the tab's messages
    // share the one connection and are told apart by session id. If opening the tab failed, the
    // target is empty, no session comes back and the page fails here.
    browser.Send("", "Target.attachToTarget", {{"targetId", target}, {"flatten", true}},
                 [page = Ref<WebPage>(this), address](const Json& result) {
                     if (!page)
                         return;
                     page->session = result.value("sessionId", "");
                     page->session.empty() ? page->Fail("The browser opened no tab") : page->Prepare(address);
                 });
}

void WebPage::Prepare(const std::string& address) {
    // The two enable commands turn on the notifications that OnNotified depends on, among them the
    // execution contexts from which it learns origins. The size is also set before navigating, so
    // the page is first laid out for the real view.
    Send("Page.enable", {});
    Send("Runtime.enable", {});
    Send("Runtime.addBinding", {{"name", Binding}});
    Send("Runtime.addBinding", {{"name", EditingBinding}});
    Send("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 5}});
    Send("Emulation.setFocusEmulationEnabled", {{"enabled", true}});
    Resize();

    // A navigation sent straight away could overtake these, and the page would start without its bridge.
    Send("Page.addScriptToEvaluateOnNewDocument", {{"source", BridgeScript}},
         [this, address](const Json&) { Navigate(address); });
}

void WebPage::Navigate(const std::string& address) {
    const int navigation = ++navigations;
    Send("Page.navigate", {{"url", address}}, [this, navigation](const Json& result) {
        const std::string error = result.value("errorText", "");
        // If navigation 1 is aborted after a second call has raised `navigations` to 2, its result
        // is ignored. If 1 is still the latest, the same error is a failure.
        const bool replaced = error == Aborted && navigation != navigations;
        if (!error.empty() && !replaced)
            Fail(error);
    });
}

Task<> WebPage::GiveUpOnSilentBrowser() {
    co_await DelayUnscaled(BrowserPatienceSeconds);
    // Attach fills the session, so an empty one after the wait means no tab was ever ready.
    // Stopping the browser raises `stopped`, which brings the reason to Fail.
    if (session.empty())
        browser.Stop("The browser does not answer");
}

void WebPage::FollowView() {
    // Until the first load, the `expected` taken in the constructor stays in place.
    if (!hasLoaded)
        return;
    Resize();

    // A screencast that starts before the page has loaded never delivers a frame.
    const bool shown = view.IsVisible() && view.IsActiveAndEnabled();
    // Renewed each frame while the view is shown and given up as soon as it is hidden.
    expected = shown ? Engine::Current().Mail().Expect() : nullptr;
    // Starting again brings a fresh frame.
    const bool restart = !resizing && framesDecoding == 0 && std::exchange(mayBeStale, false);
    // After a change of size, `mayBeStale` stays set until the browser has answered and no frame
    // is being decoded; the order of the tests above ensures this. The next frame then stops and
    // restarts the screencast. Hiding the view only stops it, and showing it again only starts it.
    if (filming && (!shown || restart))
        Send("Page.stopScreencast", {});
    if (shown && (!filming || restart))
        Send("Page.startScreencast", {{"format", "jpeg"}, {"quality", JpegQuality}});
    filming = shown;
}

void WebPage::Resize() {
    // A sliding sheet changes its size every frame; one request at a time keeps the browser from falling behind.
    const Vec3 wanted(glm::max(glm::round(view.Area().Size() / Browser::Density()), Vec2(1)), Browser::Density());
    // The test of `resizing` comes first so that `viewport` keeps the last size sent. A size
    // skipped during a request is thus noticed on a later frame. For example, 750 by 1334 pixels
    // at a density of 2 are requested as 375 by 667, and an empty view as 1 by 1.
    if (resizing || std::exchange(viewport, wanted) == wanted)
        return;

    resizing = mayBeStale = true;
    Send("Emulation.setDeviceMetricsOverride",
         {{"width", int(wanted.x)}, {"height", int(wanted.y)}, {"deviceScaleFactor", wanted.z}, {"mobile", true}},
         [this](const Json&) { resizing = false; });
}

void WebPage::OnNotified(const std::string& from, const std::string& method, const Json& parameters) {
    // Every page hears the notifications of all tabs and keeps those of its own session. Before it
    // has one, it must ignore everything, as an empty `from` would match.
    if (session.empty() || from != session)
        return;

    // The editing binding is tested ahead of the general case, or its reports would reach the view
    // as messages. Origins are kept by execution context, so a message from an embedded frame
    // carries that frame's origin and not the page's.
    if (method == "Page.screencastFrame")
        tasks.Run(ShowFrame(parameters.at("data"), parameters.at("sessionId")));
    else if (method == "Runtime.bindingCalled" && parameters.at("name") == EditingBinding)
        editing = parameters.at("payload") == "true";
    else if (method == "Runtime.bindingCalled")
        view.messageReceived.Raise(parameters.at("payload"),
                                   WebView::OriginOfPage(origins[parameters.at("executionContextId")]));
    else if (method == "Runtime.executionContextCreated")
        origins[parameters.at("context").at("id")] = parameters.at("context").at("origin");
    else if (method == "Page.frameNavigated")
        OnNavigated(parameters.at("frame"));
    else if (method == "Page.loadEventFired")
        OnLoaded();
    else if (method == "Page.javascriptDialogOpening")
        OnDialog(parameters.at("type"), parameters.at("message"));
    else if (method == "Inspector.targetCrashed" || method == "Inspector.detached")
        Fail("The page has crashed or closed itself");
}

void WebPage::OnNavigated(const Json& frame) {
    const std::string address = frame.at("url");
    // Frames with a parent are embedded ones and do not change the page's address. The blank
    // document that a new tab starts with is skipped too; a later move to it counts.
    if (frame.contains("parentId") || (url.empty() && address == WebView::Blank))
        return;

    // The field that had the focus went with the old document, so the state is reset here without
    // waiting for a focusout.
    editing = false;
    if (IsHttpUrl(address) || address == WebView::Blank || ShippedPages::IsLoadable(address))
        url = address;
    else
        Fail("The page could not be loaded");
}

void WebPage::OnDialog(const std::string& type, const std::string& message) {
    const bool alert = type == "alert" && view.ShowsAlerts();
    // A dialog holds up the page's script until it is answered, so each gets a reply. Leaving the
    // page is always allowed, an alert is accepted if the view shows alerts, and confirm and
    // prompt are dismissed.
    Send("Page.handleJavaScriptDialog", {{"accept", type == "beforeunload" || alert}});
    if (alert)
        view.alerted.Raise(message);
}

void WebPage::OnLoaded() {
    // An empty address means that it was the new tab's blank document that loaded.
    if (url.empty())
        return;
    hasLoaded = true;
    view.loaded.Raise(std::string(url));
}

Task<> WebPage::ShowFrame(std::string base64Jpeg, int receipt) {
    const int number = ++framesReceived;
    // Frames that overlap in decoding mark the picture as possibly out of date, which makes
    // FollowView ask for a fresh one when all are done.
    mayBeStale |= ++framesDecoding > 1;
    Image image =
        co_await RunOnWorker([text = std::move(base64Jpeg)] { return Image::Decode(DecodeBase64(text).value()); });
    --framesDecoding;
    // Acknowledged after decoding, so that the browser is paced by how fast frames are used, and
    // before the check below, so that a discarded frame is answered as well.
    Send("Page.screencastFrameAck", {{"sessionId", receipt}});

    // Workers may finish out of order.
    if (number < frameShown)
        co_return;
    frameShown = number;
    if (!picture) {
        picture = std::make_shared<Texture>(std::move(image), Sampling::Flat());
    } else if (Image replaced = picture->SetPixels(std::move(image)); !replaced.Empty()) {
        // Handing a page's worth of pixels back to the system costs the main thread most of a millisecond.
        tasks.Run(RunOnWorker([replaced = std::move(replaced)]() mutable { Image freed = std::move(replaced); }));
    }
}

void WebPage::Fail(const std::string& reason) {
    view.Fail(reason);
}

}  // namespace plinth::inline engine
