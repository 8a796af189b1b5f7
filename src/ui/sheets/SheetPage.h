#pragma once

#include "engine/async/TaskScope.h"
#include "engine/scene/Event.h"
#include "framework/messaging/PageBridge.h"

#include <deque>

namespace plinth::inline ui {

/// The page of a sheet. Messages pass, either way, only while the view is at the origin of the address it was given.
class SheetPage : public Tracked {
public:
    explicit SheetPage(WebView& view);

    /// False, and nothing happens, unless `url` is an absolute http or https address.
    bool Load(std::string_view url);
    /// Loads a copy of the page that ships with the library under that name. False, and nothing happens, when there is
    /// no such page.
    bool LoadShipped(std::string_view name);
    /// Hides the view and leaves it blank.
    void Unload();
    bool IsLoading() const { return state == State::Loading; }
    bool IsLoaded() const { return state == State::Loaded; }
    /// Counts a page that is still loading as loaded.
    void MarkLoaded();

    /// Hands the page's messages to the two events, one at the end of each frame. Earlier ones are dropped.
    void StartWorker();
    void StopWorker() { worker.StopAll(); }
    /// Messages that the worker has still to hand over, the lift among them.
    bool HasQueued() const { return !queue.empty(); }

    void Send(const std::string& message);
    /// Sends {"target": "webview", "data": "<word>"}.
    void SendCommand(std::string_view word);
    void SendDebug(const std::string& message);

    WebView& View() const { return *view; }

    /// Once for each `Load`.
    Event<> loaded;
    Event<> failed;
    Event<std::string> commandReceived;
    Event<ReactEvent> eventReceived;
    /// The view's lift of the last finger, in its turn behind what the page sent before it.
    Event<> fingersLifted;

private:
    enum class State { Blank, Loading, Loaded };

    struct Queued {
        std::string command;
        std::optional<ReactEvent> event;
        bool lift = false;
    };

    bool Trusts(std::string_view pageOrigin) const { return !origin.empty() && pageOrigin == origin; }
    void Enqueue(const ReactMessage& message);
    Task<> Work();

    Ref<WebView> view;
    State state = State::Blank;
    std::string origin;
    std::deque<Queued> queue;
    TaskScope worker;
};

}  // namespace plinth::inline ui
