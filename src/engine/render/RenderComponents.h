#pragma once

namespace plinth::inline engine {

/// Also starts the render system, so that frames are drawn.
void RegisterRenderComponents();

}  // namespace plinth::inline engine
