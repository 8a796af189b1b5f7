#pragma once

namespace plinth::inline engine {

/// Makes the engine's own components known to templates.
void RegisterEngineComponents();

}  // namespace plinth::inline engine
