#include "danji/launcher/StackBrowserSnapshot.h"

#include "danji/core/Messages.h"
#include "danji/launcher/StandaloneUI.h"
#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/async/Waits.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Host.h"
#include "framework/net/WebRequestBody.h"

#include <algorithm>
#include <utility>

namespace plinth::danji {

namespace {

constexpr float SecondsAfterIntro = 1;
constexpr int FailureExitCode = 1;

// The video player and the analytics client have no part in the picture.
constexpr std::string_view HarmlessSources[] = {"Vimeo", "Amazon"};

HttpRequest WebhookPost(std::string url, const std::string& text) {
    const std::string payload = Json{{"text", text}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    const WebRequestBody form = WebRequestFormBody().AddField("payload", payload);
    return {
        .method = "POST", .url = std::move(url), .headers = {{"Content-Type", form.contentType}}, .body = form.bytes};
}

}  // namespace

void StackBrowserSnapshot::Start() {
    Service<Scenes>().KeepAcrossLoads(Object());
    Dispatcher::Get<MessageChangeCameraState>().Add(this, &StackBrowserSnapshot::OnChangeCameraState);
    Dispatcher::Get<MessageReadySnapshot>().Add(this, &StackBrowserSnapshot::OnReadySnapshot);

    Log::Written().Add(this, &StackBrowserSnapshot::LogCaught);
    if (!IsHttpUrl(order.SlackUrl))
        Log::Warning("Errors will not be reported: 'slack_url' is not an http or https address");
    StartRoutine(OpenComplex());
}

void StackBrowserSnapshot::Update() {
    if (std::exchange(WaitQuit, false))
        Host().Quit(FailureExitCode);
}

Task<> StackBrowserSnapshot::OpenComplex() {
    co_await EndOfFrame();
    Service<Scenes>().FindComponent<StandaloneUI>()->StartSnapshot(PlinthStage::From(order.Stage), order.DanjiId);
}

void StackBrowserSnapshot::OnChangeCameraState(DanjiCameraState previous, DanjiCameraState state) {
    if (previous == DanjiCameraState::IntroView && state == DanjiCameraState::DanjiView)
        StartRoutine(RequestSnapshot());
}

Task<> StackBrowserSnapshot::RequestSnapshot() {
    co_await Delay(SecondsAfterIntro);
    Dispatcher::Get<MessageRequestSnapshot>().Dispatch(order.Dong, order.Ho);
}

void StackBrowserSnapshot::OnReadySnapshot() {
    Host().SetStatusBarVisible(false);
    Host().OnBroadcast(ReadyAction, {});
}

void StackBrowserSnapshot::LogCaught(LogLevel level, std::string_view text) {
    const auto isNamed = [&](std::string_view source) { return text.find(source) != text.npos; };
    if (level < LogLevel::Error || std::ranges::any_of(HarmlessSources, isNamed))
        return;

    // Each error has a report of its own, so that one lost on the way leaves the others to end the run. The log keeps
    // no stack traces; the heading stays for those who parse the reports.
    StartRoutine(SendSlackMessageAndQuit(fmt::format("LogType: {}, LogText: {}\nStackTrace:\n",
                                                     level == LogLevel::Error ? "Error" : "Exception", text)));
}

Task<> StackBrowserSnapshot::SendSlackMessageAndQuit(std::string message) {
    if (WaitQuit)
        co_return;

    const std::string text = fmt::format("Snapshot Automator error\nStage: {}, DanjiId: {}, Dong: {}, Ho: {}\n{}",
                                         order.Stage, order.DanjiId, order.Dong, order.Ho, message);
    // The address comes from outside, and a report goes nowhere but to the web; to any other it is lost, as it is
    // when the webhook cannot be reached.
    HttpResponse response;
    if (IsHttpUrl(order.SlackUrl))
        response = co_await SendHttp(WebhookPost(order.SlackUrl, text));

    // Not an error, which would be reported in turn; and without the reason, which may quote the address. The run
    // goes on, so that a later error tries again.
    if (response.status == 0) {
        Log::Warning("An error report could not be delivered");
        co_return;
    }
    WaitQuit = true;
}

}  // namespace plinth::danji
