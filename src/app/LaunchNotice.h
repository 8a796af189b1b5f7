#pragma once

#include <string_view>

namespace plinth::app {

/// Tells why no mode scene will come, with a button that leaves the module. It needs no framework.
void ShowLaunchNotice(std::string_view title, std::string_view message);

}  // namespace plinth::app
