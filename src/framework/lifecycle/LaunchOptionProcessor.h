#pragma once

#include "framework/lifecycle/LaunchOptions.h"

namespace plinth::inline engine {
class Preferences;
}

namespace plinth::inline framework {

/// Reads what the host wrote into the preferences store: texts in Base64, and switches as integers.
/// An option that makes no sense is logged as an error, without its value, and counts as absent.
LaunchOptions ReadLaunchOptions(const Preferences& store);

}  // namespace plinth::inline framework
