#pragma once

#include "framework/messaging/Dispatcher.h"

#include <string>

namespace plinth::inline framework {

/// The mode scene is ready to be shown: the intro fades and the loading scene goes.
struct MessageLoadingComplete : AMessage<> {};
/// The user asked to leave the module.
struct MessageClickExit : AMessage<> {};
/// True when paused.
struct MessagePauseStateChanged : AMessage<bool> {};
/// A scene from a bundle has loaded, and the loading cover has been up long enough.
struct MessageAssetBundleLoadSceneCompleted : AMessage<> {};

/// The channel, "react" for the host or "webview" for a page, and a text about to go there.
struct MessageOnSendMessage : AMessage<std::string, std::string> {};
/// The channel "webview", and a text from a page before it is parsed.
struct MessageOnReceiveMessage : AMessage<std::string, std::string> {};
/// A line of the developer's message log, for the open pages.
struct MessageDebugMessageToWebview : AMessage<std::string> {};

}  // namespace plinth::inline framework
