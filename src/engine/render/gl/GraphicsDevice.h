#pragma once

#include "engine/system/Device.h"

#include <string>

namespace plinth::inline engine {

// Both need a current context.

/// What the driver calls the GPU.
std::string GraphicsDeviceName();
GraphicsFacts ReadGraphicsFacts();
/// Returns once the GPU has done all that it was asked to.
void FinishDrawing();

}  // namespace plinth::inline engine
