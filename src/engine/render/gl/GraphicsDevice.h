#pragma once

#include <string>

namespace plinth::inline engine {

// Both need a current context.

/// What the driver calls the GPU.
std::string GraphicsDeviceName();
/// Returns once the GPU has done all that it was asked to.
void FinishDrawing();

}  // namespace plinth::inline engine
