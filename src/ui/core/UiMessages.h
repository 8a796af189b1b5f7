#pragma once

#include "framework/messaging/Dispatcher.h"

namespace plinth::inline ui {

class ScreenUI;

/// A screen that was not open has been opened.
struct MessageUIOpened : AMessage<ScreenUI&> {};
/// `IUICollection::Close` has closed a screen; one that closes itself sends nothing.
struct MessageUIClosed : AMessage<ScreenUI&> {};
/// The page of a unit's sheet asked to close.
struct MessageHoDetailWebViewClosed : AMessage<> {};
/// The developer's debug mode was set.
struct MessageUpdateDebugMode : AMessage<bool> {};

}  // namespace plinth::inline ui
