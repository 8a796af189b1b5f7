#pragma once

#include "framework/messaging/Dispatcher.h"

namespace plinth::modelhouse {

/// True while a full-screen view covers the tour: the layers over the scene hide themselves.
struct MessageUIHide : AMessage<bool> {};

}  // namespace plinth::modelhouse
