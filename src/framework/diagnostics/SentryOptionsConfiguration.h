#pragma once

namespace plinth::inline framework {

struct LaunchOptions;

/// Turns error reports on, if the settings give their address, and tells them which run and user they are about.
void ConfigureErrorReports(const LaunchOptions& options);

}  // namespace plinth::inline framework
