#pragma once

#include "framework/messaging/Dispatcher.h"
#include "framework/net/WebRequestException.h"

namespace plinth::inline data {

/// The version file of the named bundle could not be read, so loading goes on without that bundle.
struct MessageFailDownloadAssetBundle : AMessage<std::string, WebRequestException> {};

}  // namespace plinth::inline data
