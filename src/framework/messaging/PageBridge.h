#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline engine {
class WebView;
}

namespace plinth::inline framework {

/// Something that happened in a page.
struct ReactEvent {
    struct Data {
        float y = 0;
        float moveY = 0;
        std::string phone;
    };

    std::string eventName;
    std::optional<Data> data;
};

/// A message from a page to the view that shows it.
struct ReactMessage {
    std::string data;

    /// None when the data is a plain command. Throws when it starts with "{" but is no event.
    std::optional<ReactEvent> EventFromData() const;
};

/// Messages to and from the pages in web views. They are mirrored on the bus.
namespace PageBridge {

/// Calls the page's `window.onMessageFromUnity` with exactly this text.
void SendMessageToWebview(const std::string& message, WebView& view);
/// Raises the page's "debug" event with the message's value; one that is not JSON is not delivered.
void SendDebugMessageToWebview(const std::string& message, WebView& view);
/// Forwards a "react" message to the host and hands a "unity" message to `callback`. Failures, also the callback's,
/// are dropped without a word: a page may send anything.
void ReceiveMessageFromWebview(const std::string& text, const std::function<void(const ReactMessage&)>& callback);

/// The text as a single-quoted JavaScript literal.
std::string ScriptLiteral(std::string_view text);

}  // namespace PageBridge

}  // namespace plinth::inline framework
