/*
 * Wraps a type and its data in one JSON text, which goes first to the bus and then to the host.
 */
#include "framework/messaging/NativeAPI.h"

#include "engine/system/Host.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/util/LooseJson.h"

namespace plinth::inline framework {

void NativeAPI::SendMessageToReact(const std::string& type, const Json& data) {
    const std::string text = JsonText({{"type", type}, {"data", data}}, 2);
    // A listener that throws here keeps the text from the host, since Dispatch lets exceptions
    // through.
    Dispatcher::Get<MessageOnSendMessage>().Dispatch("react", text);
    Host().OnMessage(text);
}

void NativeAPI::SendMessageToReact(const std::string& type) {
    SendMessageToReact(type, nullptr);
}

void NativeAPI::SendFirebaseLogEvent(const std::string& key) {
    SendMessageToReact("logEvent", key);
}

void NativeAPI::SendPlinthFrameworkLoaded() {
    SendMessageToReact("plinthLoaded");
}

}  // namespace plinth::inline framework
