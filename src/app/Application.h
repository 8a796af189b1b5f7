#pragma once

namespace plinth::app {

/// Registers all components and scenes with the running engine, and loads the launcher scene.
/// The host's launch options must be in the preferences store by now.
void StartApplication();

/// Lets templates name the components of every layer above the engine. `StartApplication` does this.
void RegisterAllComponents();

}  // namespace plinth::app
