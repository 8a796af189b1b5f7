/*
 * Loads a web page into a view and carries messages between it and the sheet. Each load records
 * the page's origin, and messages are checked against it in both directions. Incoming messages and
 * finger lifts wait in one queue, from which a worker hands over at most one per frame. The state
 * tells a page that was asked for from the blank one that Unload leaves.
 */
#include "ui/sheets/SheetPage.h"

#include "data/rest/QueryHelper.h"
#include "engine/async/Waits.h"
#include "engine/net/Url.h"
#include "engine/system/Log.h"
#include "engine/web/ShippedPages.h"
#include "engine/web/WebView.h"
#include "framework/util/Text.h"

namespace plinth::inline ui {

SheetPage::SheetPage(WebView& view) : view(view) {
    view.messageReceived.Add(this, [this](const std::string& text, const std::string& sender) {
        if (Trusts(sender))
            PageBridge::ReceiveMessageFromWebview(text, [this](const ReactMessage& message) { Enqueue(message); });
    });
    // The blank page of an Unload may finish after the next Load has begun, and must not count as
    // that page.
    view.loaded.Add(this, [this](const std::string& url) {
        if (url != WebView::Blank)
            MarkLoaded();
    });
    // Handled at once, the lift would overtake the drag that the page has told of.
    view.fingersLifted.Add(this, [this] { queue.push_back({.lift = true}); });
    view.failed.Add(this, [this](const std::string&) {
        // The state is blank before `failed` is raised, so a second failure of the same load is
        // ignored.
        if (std::exchange(state, State::Blank) != State::Blank)
            failed.Raise();
    });
}

bool SheetPage::Load(std::string_view url) {
    const std::string address = ReplaceAll(url, " ", "%20");
    if (!QueryHelper::IsValidUri(address))
        return false;

    origin = OriginOf(address);
    state = State::Loading;
    view->Load(address);
    return true;
}

bool SheetPage::LoadShipped(std::string_view name) {
    const std::optional<std::string> copy = ShippedPages::Copy(name);
    if (!copy)
        return false;

    origin = WebView::OriginOfPage(*copy);
    state = State::Loading;
    view->Load(*copy);
    return true;
}

void SheetPage::Unload() {
    view->SetVisible(false);
    state = State::Blank;
    // Emptying the origin shuts off messages both ways, and makes a second Unload skip the blank
    // page.
    if (!std::exchange(origin, {}).empty())
        view->Load(std::string(WebView::Blank));
}

void SheetPage::MarkLoaded() {
    if (IsLoading()) {
        state = State::Loaded;
        loaded.Raise();
    }
}

void SheetPage::StartWorker() {
    StopWorker();
    queue.clear();
    worker.Run(Work());
}

void SheetPage::Send(const std::string& message) {
    if (Trusts(view->Origin()))
        PageBridge::SendMessageToWebview(message, *view);
}

void SheetPage::SendCommand(std::string_view word) {
    // `word` goes in as it is, so it must need no JSON escaping.
    Send(fmt::format(R"({{"target": "webview", "data": "{}"}})", word));
}

void SheetPage::SendDebug(const std::string& message) {
    if (Trusts(view->Origin()))
        PageBridge::SendDebugMessageToWebview(message, *view);
}

void SheetPage::Enqueue(const ReactMessage& message) {
    const auto isSwipe = [](const Queued& queued) { return queued.event && queued.event->eventName == "swipe"; };
    Queued queued{message.data, message.EventFromData()};
    // A fast drag must not build up a backlog.
    if (isSwipe(queued))
        std::erase_if(queue, isSwipe);
    // A new swipe goes to the back: a queue of swipe, command becomes command, swipe.
    queue.push_back(std::move(queued));
}

Task<> SheetPage::Work() {
    for (;;) {
        co_await EndOfFrame();
        if (queue.empty())
            continue;

        // Taken out before the handlers run, so that HasQueued counts only what is left and a
        // handler may clear the queue.
        const Queued next = std::move(queue.front());
        queue.pop_front();
        Guarded([&] {
            if (next.lift)
                fingersLifted.Raise();
            else if (next.event)
                eventReceived.Raise(*next.event);
            else
                commandReceived.Raise(next.command);
        });
    }
}

}  // namespace plinth::inline ui
