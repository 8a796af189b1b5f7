#pragma once

#include "engine/assets/JsonFwd.h"

#include <string>

namespace plinth::inline framework {

/// Typed messages to the host app. Each is mirrored on the bus as `MessageOnSendMessage`.
namespace NativeAPI {

void SendMessageToReact(const std::string& type, const Json& data);
/// With null data.
void SendMessageToReact(const std::string& type);
/// Has the host record an event, such as "purchase_apt", in its own analytics.
void SendFirebaseLogEvent(const std::string& key);
void SendPlinthFrameworkLoaded();

}  // namespace NativeAPI

}  // namespace plinth::inline framework
