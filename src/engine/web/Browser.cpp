/*
 * Drives a browser over a DevTools pipe, which is started by the first command or tab. Commands
 * carry rising ids, and replies are matched to their handlers by id. Tabs asked for before the
 * private context exists wait in a list and are opened once it does. `Stop` resets all of this, so
 * that the next use starts a new browser.
 */
#include "engine/web/Browser.h"

#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/async/Mailbox.h"
#include "engine/system/Screen.h"
#include "engine/system/Settings.h"
#include "engine/web/DevToolsPipe.h"

namespace plinth::inline engine {
namespace {

// Pages are laid out as on a phone of this many CSS pixels across, whatever the screen.
constexpr float PhoneWidth = 360;

}  // namespace

Browser::Browser() = default;

Browser::~Browser() = default;

float Browser::Density() {
    // The shorter side counts, so turning the screen changes nothing: 1080 by 1920 gives 3 either
    // way.
    return static_cast<float>(std::min(Screen::Width(), Screen::Height())) / PhoneWidth;
}

void Browser::Send(const std::string& session, std::string_view method, Json parameters, OnResult onResult) {
    if (!pipe)
        Start();

    Json command = {{"id", ++lastId}, {"method", method}};
    if (!parameters.is_null())
        command["params"] = std::move(parameters);
    if (!session.empty())
        command["sessionId"] = session;
    // Stored before the command goes out, so the reply can't come before its handler. A reply
    // without a handler is ignored.
    if (onResult)
        awaited[lastId] = std::move(onResult);
    pipe->Send(command.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Browser::OpenTab(OnResult onResult) {
    if (!pipe)
        Start();
    // `OnContextCreated` calls this again for each waiting tab.
    if (context.empty())
        return tabsAwaitingContext.push_back(std::move(onResult));

    // Only the front tab of a window is painted, so each has its own.
    Send("", "Target.createTarget", {{"url", "about:blank"}, {"newWindow", true}, {"browserContextId", context}},
         std::move(onResult));
}

void Browser::Start() {
    // The pipe's callbacks only post letters, and the work is done when the engine's mail delivers
    // them. Each letter remembers the run it belongs to, so one still in the mail when `Stop` is
    // called does nothing to the next browser.
    const auto post = [this, &mail = Engine::Current().Mail(), started = run](auto letter) {
        mail.Post([this, started, letter = std::move(letter)] {
            if (run == started)
                letter();
        });
    };
    DevToolsPipe::Listener listener{
        .received =
            [this, post](std::string_view text) {
                // Text that doesn't parse becomes a discarded value, which `Receive` ignores
                // because it contains no keys.
                post([this, message = Json::parse(text, nullptr, false)] { Receive(message); });
            },
        .closed = [this, post](std::string reason) { post([this, reason] { Stop(reason); }); },
    };
    const BrowserLaunch launch{Settings::Current().Text("web.browser", "chromium"), Density()};
    // `pipe` must be set before the `Send` below, which would otherwise call `Start` again.
    pipe = std::make_unique<DevToolsPipe>(launch, std::move(listener));
    Send("", "Target.createBrowserContext", {}, [this](const Json& result) { OnContextCreated(result); });
}

void Browser::OnContextCreated(const Json& result) {
    context = result.value("browserContextId", "");
    // An error reply has no context id either, so it ends here too.
    if (context.empty())
        return Stop("The browser opened no private session");

    Send("", "Browser.setDownloadBehavior", {{"behavior", "deny"}, {"browserContextId", context}});
    for (OnResult& onResult : std::exchange(tabsAwaitingContext, {}))
        OpenTab(std::move(onResult));
}

void Browser::Stop(const std::string& reason) {
    // Outdates the letters still in the mail. Waiting handlers are dropped without being called,
    // so `stopped` is the only sign their callers get. It is raised last, when a listener can
    // already open a tab in a new browser.
    run++;
    pipe.reset();
    awaited.clear();
    context.clear();
    tabsAwaitingContext.clear();
    stopped.Raise(reason);
}

void Browser::Receive(const Json& message) {
    // Notifications are told from replies by their "params".
    if (message.contains("params")) {
        notified.Raise(message.value("sessionId", ""), message.at("method"), message.at("params"));
    } else if (message.contains("id")) {
        // The entry is taken out before its handler runs, so the handler may send commands, or
        // call `Stop`, which clears the map, without destroying itself. An error reaches it as an
        // object with "errorText".
        if (const auto entry = awaited.extract(message.at("id").get<int>()))
            entry.mapped()(message.contains("error") ? Json{{"errorText", message.at("error").at("message")}}
                                                     : message.at("result"));
    }
}

}  // namespace plinth::inline engine
