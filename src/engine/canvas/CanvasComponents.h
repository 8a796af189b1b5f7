#pragma once

namespace plinth::inline engine {

/// Lets templates use the components of docs/canvas.md.
void RegisterCanvasComponents();

}  // namespace plinth::inline engine
