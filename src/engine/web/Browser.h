#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/scene/Event.h"

#include <functional>
#include <map>

namespace plinth::inline engine {

class DevToolsPipe;

/// The one Chromium behind all web views, spoken to in the DevTools protocol. It is started by the first command, and
/// again by the first after it has stopped. The setting "web.browser" names the program.
class Browser : public Tracked {
public:
    /// Gets the command's result, or {"errorText": ...}. Never called if the browser stops first.
    using OnResult = std::function<void(const Json& result)>;

    Browser();
    ~Browser();

    /// Screen pixels to a CSS pixel.
    static float Density();

    /// To a tab's session, or with an empty one to the browser itself.
    void Send(const std::string& session, std::string_view method, Json parameters, OnResult onResult = {});
    /// Opens a blank tab, whose "targetId" is in the result.
    void OpenTab(OnResult onResult);
    bool IsRunning() const { return pipe != nullptr; }
    /// Ends the browser and raises `stopped`.
    void Stop(const std::string& reason);

    /// With the session, the method and its parameters.
    Event<std::string, std::string, Json> notified;
    Event<std::string> stopped;

private:
    void Start();
    void OnContextCreated(const Json& result);
    void Receive(const Json& message);

    int lastId = 0;
    /// Tells the letters of the running browser from those of one that has stopped.
    int run = 0;
    std::map<int, OnResult> awaited;
    /// Holds every tab. It is off the record, so that no address, and no login token in one, reaches the disk.
    std::string context;
    std::vector<OnResult> tabsAwaitingContext;
    std::unique_ptr<DevToolsPipe> pipe;
};

}  // namespace plinth::inline engine
