/*
 * Supplies the steps and waits with which tests visit units and work the web pages in their
 * sheets. Everything about a page goes through AskPage, which evaluates an expression in it until
 * a truthy answer comes back as a message; WaitPageText and TapInPage are built on it. Sheets are
 * found by name under the UI's root on each call, so no reference is kept across a reload. Waits
 * on a sheet or page are wrapped in Timed, which gives them a deadline by the clock.
 */
#include "tests/scenarios/UnitVisit.h"

#include "danji/screens/web/UnitSheet.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/web/WebView.h"
#include "ui/sheets/WebSheet.h"

namespace plinth::danji {
namespace {

// An open page makes the driver run in real time, during which its own waits never run out.
constexpr auto Patience = std::chrono::seconds(90);

// The deadline is fixed when Timed is called, not at the first poll. Only a view of `what` is
// kept, so its text must outlive the wait; a temporary formatted within the same WaitUntil
// statement does.
std::function<bool()> Timed(std::function<bool()> condition, std::string_view what) {
    return [=, end = std::chrono::steady_clock::now() + Patience] {
        if (std::chrono::steady_clock::now() > end)
            throw host::DriverError(fmt::format("Gave up on {}", what));
        return condition();
    };
}

Ref<SceneObject> FindSheet(std::string_view sheet) {
    return Service<Scenes>().Find("PlinthUI")->FindChild(sheet);
}

}  // namespace

void UnitVisit::Visit(LaunchSpec spec) {
    spec.danjiId = "1002";
    // Insert keeps what the caller has set, so a test can pass useWebview as "false" or name
    // another building.
    spec.options.insert({{"dong_id", "101동"}, {"useWebview", "true"}});
    Launch(spec);
    WaitFor(spec.options.contains("ho_id") ? DanjiCameraState::WindowView : DanjiCameraState::DongView);
}

void UnitVisit::VisitListing(LaunchSpec spec) {
    spec.options.insert({{"ho_id", "402호"}, {"item_id", "10020002"}});
    Visit(std::move(spec));
    WaitUntil([] { return IsOpen("HoShortsWebView"); }, "the listing's sheet");
    TapObject("WebCloseButton");
    WaitClosed("HoShortsWebView");
}

void UnitVisit::Enter(std::string_view unitText) {
    TapText(unitText);
    WaitFor(DanjiCameraState::WindowView);
}

std::string UnitVisit::User(const std::string& token, bool verified) {
    return Json{{"hauth", token},
                {"verifiedPhone", verified},
                {"phone", verified ? "01011112222" : ""},
                {"region", "us-east-1"},
                {"appId", "app"},
                {"identityPoolId", "pool"},
                {"identityPoolRegion", "us-east-1"},
                {"userNo", "7&8"}}
        .dump();
}

WebView& UnitVisit::PageOf(std::string_view sheet) {
    return FindSheet(sheet)->Require<WebView>("WebViewImpl");
}

bool UnitVisit::IsOpen(std::string_view sheet) {
    // The sheet may not exist yet, which counts as closed.
    return FindSheet(sheet) && FindSheet(sheet)->ActiveSelf();
}

void UnitVisit::WaitClosed(std::string_view sheet) {
    WaitUntil(Timed([&] { return !IsOpen(sheet); }, "a closing"), "the sheet to close");
}

// The height alone would also match a sheet that is just passing through it, so its FullThrottle
// has to be empty too.
void UnitVisit::WaitHeight(std::string_view sheet, float pixels) {
    const auto stands = [&] {
        return IsOpen(sheet) && PageOf(sheet).IsVisible() && PageOf(sheet).Area().Height() == pixels &&
               FindSheet(sheet)->GetComponent<WebSheet>()->FullThrottle().empty();
    };
    WaitUntil(Timed(stands, fmt::format("a height of {}", pixels)), "the sheet's height");
}

Json UnitVisit::AskPage(std::string_view sheet, std::string_view expression) {
    WaitUntil(Timed([&] { return IsOpen(sheet) && PageOf(sheet).IsVisible(); }, sheet), sheet);

    struct : Tracked {
    } listener;
    Json answer;
    // The page sends other messages over the same channel. An answer is told by the question it
    // repeats, so a late reply to an earlier expression isn't mistaken for this one.
    PageOf(sheet).messageReceived.Add(&listener, [&](const std::string& text, const std::string&) {
        if (const Json message = Json::parse(text); message.value("question", "") == expression)
            answer = message.at("answer");
    });
    // The braces give `answer` a scope of its own, without which a second evaluation would fail on
    // declaring the constant again. Falsy values aren't posted: an expression that yields false, 0
    // or an empty string is waited on until the time is up.
    const std::string script = fmt::format(
        "{{ const answer = {}; if (answer) plinth.postMessage(JSON.stringify({{question: {}, answer}})); }}",
        expression, Json(expression).dump());
    const auto answered = [&] {
        PageOf(sheet).Evaluate(script);
        return !answer.is_null();
    };
    WaitUntil(Timed(answered, expression), expression);
    return answer;
}

void UnitVisit::WaitPageText(std::string_view sheet, std::string_view text) {
    AskPage(sheet, fmt::format("document.body.innerText.includes({})", Json(text).dump()));
}

void UnitVisit::DragPage(std::string_view sheet, Vec2 from, Vec2 to) {
    struct : Tracked {
    } listener;
    bool lifted = false;
    // Added before the drag, or the lift could pass unheard.
    PageOf(sheet).fingersLifted.Add(&listener, [&] { lifted = true; });
    Drive().Drag(from, to);
    WaitUntil(Timed([&] { return lifted; }, "the lift"), "the page to take in the lift");

    // Whatever the page made of the finger is in by now, and once the sheet has acted on it, a sheet that still
    // follows it would stay where it is.
    const UnitSheet& unit = *FindSheet(sheet)->GetComponent<UnitSheet>();
    WaitUntil(Timed([&] { return !unit.HasPageMessages() && unit.Moving() == UnitSheet::Movement::None; }, "a rest"),
              "the sheet to come to rest");
}

void UnitVisit::TapInPage(std::string_view sheet, std::string_view id) {
    WaitUntil(Timed([&] { return IsOpen(sheet) && FindSheet(sheet)->GetComponent<WebSheet>()->FullThrottle().empty(); },
                    sheet),
              "the sheet to rest");
    const Rect area = PageOf(sheet).Area();
    // After a resize the page may still have its old layout, and positions read from it would be
    // off. For an area of 1080 by 2273 and an innerWidth of 360, innerHeight must be within 2 of
    // 757.7.
    AskPage(sheet, fmt::format("Math.abs(innerHeight - innerWidth * {}) < 2", area.Height() / area.Width()));

    // A missing or disabled element gives undefined, so AskPage goes on asking until it can be
    // pressed.
    const Json box =
        AskPage(sheet, fmt::format("document.querySelector('#{}:not(:disabled)')?.getBoundingClientRect()", id));
    const Vec2 middle(box.value("x", 0.f) + box.value("width", 0.f) / 2,
                      box.value("y", 0.f) + box.value("height", 0.f) / 2);
    const float pixelsPerCss = area.Width() / AskPage(sheet, "innerWidth").get<float>();
    // Page positions count from the sheet's top left corner in CSS pixels. On a screen 2400 high
    // with area.max.y at 2273 the page begins 127 from the top; at 3 pixels per CSS pixel, a
    // middle of (100, 50) is tapped at (300, 277).
    Tap(Vec2(0, Screen::Size().y - area.max.y) + middle * pixelsPerCss);
}

}  // namespace plinth::danji
