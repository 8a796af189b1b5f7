#pragma once

namespace plinth::app {

/// Registers all components and scenes with the running engine, and loads the launcher scene.
/// The host's launch options must be in the preferences store by now.
void StartApplication();

}  // namespace plinth::app
