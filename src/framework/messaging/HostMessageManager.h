#pragma once

#include "engine/Engine.h"
#include "engine/assets/JsonFwd.h"
#include "engine/scene/Event.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline framework {

/// A frame from the host, valid while it is handled.
struct MessageHandler {
    int id;
    std::optional<std::string> seq;
    std::optional<std::string> target;
    const Json& data;

    /// The data as text; empty for null. Throws for an object or an array.
    std::string Text() const;
};

/// A frame for the host.
struct HostMessage {
    std::string target;
    const Json& data;
    /// When set, the frame asks for a reply, whose data arrives here.
    std::function<void(const Json&)> callBack;
};

/// Routes the host's framed messages to handlers by target, and frames messages for the host.
class HostMessageManager {
public:
    static constexpr std::string_view MessagePrefix = "@UnityMessage@";
    /// The target of "exit" and "back".
    static constexpr const char* ModuleTarget = "unity";
    /// The target of commands for the open pages.
    static constexpr const char* WebViewTarget = "webview";

    static HostMessageManager& Instance() { return Service<HostMessageManager>(); }

    /// `method` takes a `const MessageHandler&`. Handlers run in the order they were added, and end with their owner.
    template <class Owner, class Method>
    void AddHandler(const std::string& target, Owner* owner, Method method) {
        handlers[target].Add(owner, method);
    }
    template <class Method>
    void RemoveHandler(const std::string& target, const Tracked* owner, Method method) {
        handlers[target].Remove(owner, method);
    }

    /// The host's entry. A text without the prefix is ignored, and the prefix is taken out wherever it stands, in the
    /// data too; a malformed frame or a failing handler is logged.
    void OnRNMessage(std::string_view text);
    void SendMessageToRN(HostMessage message);

    /// Forgets all handlers and awaited replies.
    void Clear() { *this = {}; }

private:
    void Route(const MessageHandler& frame);

    std::map<std::string, Event<MessageHandler>> handlers;
    std::map<int, std::function<void(const Json&)>> awaitedReplies;
};

}  // namespace plinth::inline framework
