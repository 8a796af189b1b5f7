/*
 * Carries text between web pages, their views and the host. Outgoing text becomes a script call
 * with the message as an escaped literal; incoming text is parsed as JSON and routed by its
 * target. Event data stays text until EventFromData is called.
 */
#include "framework/messaging/PageBridge.h"

#include "engine/web/WebView.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/messaging/NativeAPI.h"
#include "framework/util/LooseJson.h"
#include "framework/util/Text.h"

namespace plinth::inline framework {

namespace {

constexpr const char* Channel = "webview";

float NumberMember(const Json& object, const char* key) {
    // A missing member counts as 0, but text that is no number makes value() throw.
    return ParseNumber<float>(TextMember(object, key).value_or("0")).value();
}

}  // namespace

std::optional<ReactEvent> ReactMessage::EventFromData() const {
    if (!data.starts_with('{'))
        return std::nullopt;

    // Not const, so that a missing "data" reads as null and leaves the event without details.
    Json event = ParseJsonObject(data);
    ReactEvent read{.eventName = TextMember(event, "eventName").value_or("")};
    if (const Json& details = event["data"]; details.is_object())
        read.data = {NumberMember(details, "y"), NumberMember(details, "moveY"),
                     TextMember(details, "phone").value_or("")};
    return read;
}

void PageBridge::SendMessageToWebview(const std::string& message, WebView& view) {
    Dispatcher::Get<MessageOnSendMessage>().Dispatch(Channel, message);
    view.Evaluate("window.onMessageFromUnity(" + ScriptLiteral(message) + ")");
}

void PageBridge::SendDebugMessageToWebview(const std::string& message, WebView& view) {
    // Checked first because JSON.parse would throw inside the page.
    if (Json::accept(message))
        view.Evaluate("window.dispatchEvent(Object.assign(new Event('debug'), {data: JSON.parse(" +
                      ScriptLiteral(message) + ")}))");
}

void PageBridge::ReceiveMessageFromWebview(const std::string& text,
                                           const std::function<void(const ReactMessage&)>& callback) {
    try {
        // Mirrored before parsing, so the bus also sees malformed texts.
        Dispatcher::Get<MessageOnReceiveMessage>().Dispatch(Channel, text);
        const Json message = ParseJsonObject(text);
        const std::optional<std::string> target = TextMember(message, "target");
        const std::string data = TextMember(message, "data").value_or("");

        if (target == "react")
            NativeAPI::SendMessageToReact(data);
        else if (target == "unity" && callback)
            callback({data});
    } catch (const std::exception&) {
    }
}

std::string PageBridge::ScriptLiteral(std::string_view text) {
    // The backslash must come first: after the quotes, it would double the backslashes just added,
    // and it's would become it\\'s, whose quote ends the literal.
    constexpr std::pair<const char*, const char*> Escapes[] = {
        {"\\", "\\\\"}, {"'", "\\'"},          {"\"", "\\\""},        {"\r", "\\r"},
        {"\n", "\\n"},  {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"},
    };
    std::string escaped(text);
    for (const auto& [plain, escape] : Escapes)
        escaped = ReplaceAll(escaped, plain, escape);
    return "'" + escaped + "'";
}

}  // namespace plinth::inline framework
